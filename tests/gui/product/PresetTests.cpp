// The preset box: its menu of programs and files, and the export and import of banks and presets.
#include "framework/NumberText.h"
#include "gui/product/widgets/CPresetMenu.h"
#include "platform/os/Folders.h"
#include "tests/gui/product/EditorFixture.h"

#include <cmath>

namespace sonadrift::test {

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

// A preset is recognised by its gain, in percent.
std::string presetText(std::string_view name, int gain = 100) {
    // The gain is stored as a share of its 0 to 200 percent range: 100 becomes 0.5 and 20 becomes
    // 0.1. The name goes in unescaped, so it must not hold a quote or a backslash.
    return R"({"name": ")" + std::string(name) + R"(", "parameters": {"kGain": )" + formatFixed(gain / 200.0) + "}}";
}

// Each entry is pasted in as raw JSON, so a test can pass "{}" for a preset without a name. An
// empty list gives a valid bank with no presets.
std::string bankText(const Names& presets) {
    std::string list;
    for (const std::string& preset : presets)
        list += (list.empty() ? "" : ", ") + preset;
    return R"({"presets": [)" + list + "]}";
}

// A test names the programs and writes preset files into the install folder, opens the box, then
// works the menu or the file buttons and checks both the plug and what the box shows.
class Presets : public EditorFixture {
protected:
    // The name is UTF-8 and may hold subfolders, as in "Vol.2/Deep/Most.sdi". Files are added
    // before openBox(), so the reopened editor finds them in place.
    void addFile(std::string_view name, std::string_view bytes) {
        installFolder.write("Presets" / os::pathFromUtf8(name), bytes);
    }

    // Programs past the end of the list keep the names they had. The name "-" marks a slot as
    // unused, which keeps it out of the menu.
    void namePrograms(const Names& names) {
        for (int program = 0; program < std::ssize(names); ++program)
            plug.setProgramNameIndexed(names[program], program);
    }

    // Without the unused slots at the end.
    Names programNames() const {
        Names names;
        for (int program = 0; program < kNumPrograms; ++program)
            names.push_back(plug.getProgramNameIndexed(0, program).value_or(""));
        // Only the tail is trimmed, so gaps stay visible: "Pad", "-", "Lead" comes back as all
        // three.
        while (!names.empty() && names.back() == emptyProgramName)
            names.pop_back();
        return names;
    }

    void openBox() {
        reopen();
        click(kGUIPresetPage);
        animate(3);
    }

    // The path holds titles from the top menu downwards. An empty path just opens the menu, and
    // one that ends at a folder leaves that submenu open, which titles() and ticked() rely on to
    // read it.
    void pick(std::initializer_list<std::string_view> path) { user.choose(at(kGUIPresetMenu), path); }

    void closeMenu() {
        // Pressing escape until nothing is open also covers a path that went down into submenus.
        while (user.isMenuOpen())
            user.key(os::Key::escape);
    }

    Names titles(std::initializer_list<std::string_view> path = {}) {
        pick(path);
        // The titles have to be read before closeMenu(), while the innermost menu of the path is
        // still open.
        Names found = user.menuTitles();
        closeMenu();
        return found;
    }

    Names ticked() {
        pick({});
        Names found = user.tickedTitles();
        closeMenu();
        return found;
    }

    std::string shownName() {
        // A change made through the plug, such as setProgram(), reaches the box when the editor
        // idles, so the name is read after that.
        user.idle();
        return shown<CPresetMenu>(kGUIPresetMenu).getPresetName();
    }

    void pressFileButton(int tag) {
        // The buttons for banks and for presets take turns, and kGUIBankOrPreset swaps them.
        // Clicking it when the wanted button is already shown would hide that button.
        if (!isShown(tag))
            click(kGUIBankOrPreset);
        click(tag);
    }

    // Serves saving and loading alike, as the tag decides which. The path is only the answer given
    // to the file selector, so it may name a file that does not exist.
    void transfer(int tag, const fs::path& file) {
        pressFileButton(tag);
        user.chooseFile(file);
    }

    // The value passes through a normalised float, so a 20 may come back as 19.9999; a plain cast
    // would cut that to 19.
    int gain() const { return static_cast<int>(std::lround(plain(kGain))); }

    // Files for the buttons live here, apart from the preset folder, so that they do not turn up
    // in the menu by themselves.
    ScratchFolder desk;
};

TEST_F(Presets, TheMenuListsProgramsThenPresetsThenFoldersAndBanks) {
    namePrograms({"Zed", "-", "Abe"});
    // Titles come from the file names, not from the stored name. Left out are the upper-case
    // extension, names that begin with a dot, other file types, and "sdi", which has no extension
    // at all.
    for (const char* name :
         {"Pad.sdi", "10 Ten.sdi", "9 Nine.sdi", "-3 Bass.sdi", "lead.sdi", "Écho.v2.sdi", "Loud.SDI", ".hidden.sdi",
          "notes.txt", "sdi", "Vol.2/Inner.sdi", "Vol.2/Deep/Most.sdi", ".git/a.sdi"})
        addFile(name, zipChunk(presetText("Stored")));
    // A preset that cannot be unpacked is not listed, whereas the unreadable bank below still gets
    // its entry, "Broken".
    addFile("Damaged.sdi", "ZIP nonsense");
    addFile("Broken.sdb", "{");
    addFile("A Bank.sdb", bankText({presetText("Pad"), presetText("-"), "{}", presetText("2 Two")}));
    openBox();

    // Names that begin with a digit follow the others and go by value, so 9 comes before 10. The
    // rest are in byte order, which puts "Pad" before "lead". Only the last extension is cut:
    // "Écho.v2.sdi" keeps its ".v2", and the folder "Vol.2" becomes "Vol".
    EXPECT_THAT(titles(), ElementsAre("Zed", "Abe", "-3 Bass", "Pad", "lead", "Écho.v2", "9 Nine", "10 Ten", "A Bank",
                                      "Broken", "Vol"));
    // The unused "-" is dropped from the bank's submenu, and the preset without a name is listed
    // as "Untitled".
    EXPECT_THAT(titles({"A Bank"}), ElementsAre("Pad", "Untitled", "2 Two"));
    EXPECT_THAT(titles({"Vol"}), ElementsAre("Inner", "Deep"));
    EXPECT_THAT(titles({"Vol", "Deep"}), ElementsAre("Most"));
}

TEST_F(Presets, TheScanEndsAtALinkThatLeadsBackAndFollowsOneThatDoesNot) {
    const fs::path root = desk.path() / "Root";
    desk.write("Root/Inner/One.sdi", presetText("One"));
    desk.write("Elsewhere/Two.sdi", presetText("Two"));
    std::error_code error;
    // Back points to the folder being scanned, so a scan that followed it would go round in
    // circles.
    fs::create_directory_symlink(root, root / "Inner/Back", error);
    if (error)
        GTEST_SKIP() << "No links can be made here.";
    fs::create_directory_symlink(desk.path() / "Elsewhere", root / "Linked");
    // Reading /dev/zero never reaches an end, so the scan must pass this link over although its
    // name ends like a bank's.
    fs::create_symlink("/dev/zero", root / "Endless.sdb");

    const JSONTree tree = editor.scanPresetFolder(root);
    // The two are Inner and Linked; Endless is not among them. Inner then holds One alone, without
    // Back.
    EXPECT_EQ(getJSONArraySize(tree.get()), 2);
    EXPECT_EQ(getJSONArraySize(getJSONObjectItem(tree.get(), "Inner")), 1);
    EXPECT_NE(getJSONObjectItem(getJSONObjectItem(tree.get(), "Linked"), "Two"), nullptr);
}

TEST_F(Presets, SmallFilesThatUnpackToGigabytesAreNotAllKept) {
    // This makes a list of maxJSONValues - 10 zeros: n values need n digits and n - 1 commas, so
    // three would be the five characters "0,0,0". The ten to spare leave room for the values
    // around the list, and such repetition packs very small.
    std::string padding(2 * (maxJSONValues - 10) - 1, ',');
    for (std::size_t position = 0; position < padding.size(); position += 2)
        padding[position] = '0';
    const StateChunk bloated = zipChunk(R"({"parameters": {}, "padding": [)" + padding + "]}");
    for (int file = 0; file < 20; ++file)
        desk.write(std::to_string(file) + ".sdi", bloated);

    const int kept = getJSONArraySize(editor.scanPresetFolder(desk.path()).get());
    // At least one file must be kept, which shows that a single one is acceptable. Fewer than ten
    // of the twenty shows that their total is limited too.
    EXPECT_TRUE(kept > 0 && kept < 10) << kept;
}

TEST_F(Presets, AProgramsEntrySelectsAndTicksThatProgramDespiteGaps) {
    namePrograms({"-", "One", "-", "-", "Four", "Five"});
    openBox();
    // Program 0 is current but unused, so it has no entry that could be ticked.
    EXPECT_THAT(ticked(), IsEmpty());

    // "Four" is the second entry of the menu but program 4, so the row cannot serve as the program
    // number.
    pick({"Four"});
    EXPECT_EQ(plug.getProgram(), 4);
    EXPECT_EQ(shownName(), "Four");
    EXPECT_THAT(ticked(), ElementsAre("Four"));

    plug.setProgram(1);
    EXPECT_EQ(shownName(), "One");
    EXPECT_THAT(ticked(), ElementsAre("One"));
}

TEST_F(Presets, TheArrowsStepThroughTheProgramsAndStopAtTheEnds) {
    namePrograms({"First", "Second"});
    openBox();
    click(kGUIPresetPrev);
    EXPECT_EQ(plug.getProgram(), 0);
    click(kGUIPresetNext);
    EXPECT_EQ(shownName(), "Second");
    click(kGUIPresetPrev);
    EXPECT_THAT(ticked(), ElementsAre("First"));

    // Program 63 is the last one, and the step forward must not wrap round to 0.
    plug.setProgram(63);
    click(kGUIPresetNext);
    EXPECT_EQ(plug.getProgram(), 63);
}

TEST_F(Presets, ATypedNameRenamesTheProgramAndListsIt) {
    namePrograms({"First"});
    // Program 7 lies beyond a run of unused slots, so its new name must appear directly after
    // "First".
    plug.setProgram(7);
    openBox();
    typeInto(kGUIPresetMenu, "Mine");

    EXPECT_EQ(plug.getProgramNameIndexed(0, 7), "Mine");
    EXPECT_THAT(titles(), ElementsAre("First", "Mine"));
    EXPECT_THAT(ticked(), ElementsAre("Mine"));
}

TEST_F(Presets, ANameTypedForOneProgramNeverReachesAnother) {
    namePrograms({"First", "Second"});
    openBox();
    // Enter and escape both end the typing after the program has changed underneath it. The text
    // must then be dropped, neither renaming program 1 nor landing late on program 0.
    for (const os::Key ending : {os::Key::enter, os::Key::escape}) {
        plug.setProgram(0);
        user.click(at(kGUIPresetMenu), kRButton);
        user.type("Mine");
        plug.setProgram(1);
        user.key(ending);
        EXPECT_THAT(programNames(), ElementsAre("First", "Second"));
        EXPECT_EQ(shownName(), "Second");
    }
}

TEST_F(Presets, APresetAtTheTopOfTheFolderLoadsIntoTheCurrentProgram) {
    namePrograms({"First", "-", "Third"});
    plug.setProgram(2);
    // The stored name differs from the file's on purpose: the program must end up as "Quiet", not
    // "Stored".
    addFile("Quiet.sdi", presetText("Stored", 20));
    addFile("Loud.sdi", presetText("Stored", 180));
    openBox();

    pick({"Quiet"});
    EXPECT_EQ(plug.getProgram(), 2);
    EXPECT_EQ(gain(), 20);
    EXPECT_THAT(programNames(), ElementsAre("First", "-", "Quiet"));
    EXPECT_EQ(shownName(), "Quiet");
    // The first "Quiet" is program 2 under its new name, the second is the file itself.
    EXPECT_THAT(titles(), ElementsAre("First", "Quiet", "Loud", "Quiet"));
}

TEST_F(Presets, AnEntryOfAFolderOrBankLoadsAllOfItEveryTime) {
    namePrograms({"1", "2", "3", "4", "5"});
    addFile("Folder/A.sdi", presetText("Stored", 10));
    // The damaged file sorts between the two good ones, so B must become program 1 and not 2. The
    // five programs from before are gone after the load.
    addFile("Folder/Aa.sdi", "damaged");
    addFile("Folder/B.sdi", presetText("Stored", 20));
    addFile("Bank.sdb", bankText({presetText("-"), presetText("Y", 40), presetText("X", 30), presetText("Z", 50)}));
    openBox();

    pick({"Folder", "B"});
    EXPECT_THAT(programNames(), ElementsAre("A", "B"));
    EXPECT_EQ(plug.getProgram(), 1);
    EXPECT_EQ(gain(), 20);

    for (int time = 0; time < 3; ++time) {
        pick({"Bank", "Y"});
        EXPECT_EQ(gain(), 40);
        // Moving the gain away makes the next round prove something: picking Y again must reload
        // the bank and bring back 40, although Y is already the current program.
        setPlain(kGain, 199);
    }
    // The loaded bank is sorted, X before Y although the file has them the other way round, and
    // the tick must follow Y to its new place.
    EXPECT_THAT(titles(), ElementsAre("X", "Y", "Z", "Bank", "Folder"));
    EXPECT_THAT(ticked(), ElementsAre("Y"));
}

TEST_F(Presets, AnEntryBeyondTheLastProgramIsStillTheOneThatSounds) {
    Names presets;
    // Numbers 0 to 65 make two presets more than the 64 programs. Each has its number as its gain,
    // so the sound tells which one was loaded.
    for (int number = 0; number < 66; ++number)
        presets.push_back(presetText(std::to_string(number), number));
    addFile("Large.sdb", bankText(presets));
    openBox();

    pick({"Large", "65"});
    EXPECT_EQ(gain(), 65);
    EXPECT_EQ(shownName(), "65");
}

TEST_F(Presets, AStateFromTheHostBringsItsNamesEvenUnderAnOpenMenu) {
    namePrograms({"Old", "Older"});
    addFile("Folder/A.sdi", presetText("A"));
    openBox();
    pick({"Folder"});

    const std::string state = bankText({presetText("-"), presetText("New"), presetText("Newer")});
    // The closing brace is cut off to append the settings. Their keys are in capitals and must
    // still be recognised. Preset 2 is "Newer", counted with the unused slot at 0.
    plug.setChunk(state.substr(0, state.size() - 1) + R"(, "SETTINGS": {"CURRENTPRESET": 2}})", false);
    EXPECT_FALSE(user.isMenuOpen());
    EXPECT_EQ(shownName(), "Newer");
    EXPECT_THAT(titles(), ElementsAre("New", "Newer", "Folder"));
    EXPECT_THAT(ticked(), ElementsAre("Newer"));
}

TEST_F(Presets, EachButtonAsksForItsOwnKindOfFileOnTheDesktop) {
    using enum os::FileRequest::Purpose;
    const fs::path desktop = os::desktopFolder();
    const std::pair<int, os::FileRequest> cases[] = {
        {kGUISavePreset, {save, "Choose destination filename", "sdi", desktop / "Sonadrift Preset.sdi"}},
        {kGUILoadPreset, {load, "Select preset file", "sdi", desktop}},
        {kGUISave, {save, "Choose destination filename", "sdb", desktop / "Sonadrift bank.sdb"}},
        {kGUILoad, {load, "Select preset bank", "sdb", desktop}},
    };
    openBox();
    for (const auto& [tag, expected] : cases) {
        pressFileButton(tag);
        // The requests are compared by these four fields.
        const auto fields = [](const os::FileRequest& request) {
            return std::tuple(request.purpose, request.title, request.extension, request.initialPath);
        };
        EXPECT_EQ(fields(user.fileRequest()), fields(expected));
        // Each request is dismissed before the next button is pressed.
        user.cancelFileSelector();
    }
}

TEST_F(Presets, ASavedBankComesBackSortedWithItsUnusedSlotsLast) {
    namePrograms({"Pad", "-", "Lead"});
    plug.setProgram(2);
    setPlain(kGain, 30);
    openBox();
    choose(kGUILFOShape1, "Saw");
    const std::string saw = curveText(0);
    transfer(kGUISave, desk.path() / "Mine.sdb");
    EXPECT_EQ(os::readFile(desk.path() / "Mine.sdb"), plug.getChunk(false));

    namePrograms({"1", "2", "3", "4"});
    // Starting from another program shows that loading a bank moves to program 0. That is "Lead"
    // after sorting, the one saved with a gain of 30 and the saw curve.
    plug.setProgram(3);
    transfer(kGUILoad, desk.path() / "Mine.sdb");
    EXPECT_THAT(programNames(), ElementsAre("Lead", "Pad"));
    EXPECT_THAT(titles(), ElementsAre("Lead", "Pad"));
    EXPECT_EQ(plug.getProgram(), 0);
    EXPECT_EQ(gain(), 30);
    EXPECT_EQ(curveText(0), saw);
}

// A musician who saves the factory bank and loads it again must find each program where it was, and the sequencer
// stepping through them in the same order.
TEST_F(Presets, TheFactoryBankComesBackFromItsFileWithEveryProgramInItsSlot) {
    // The assertion ends the test if the bank does not load, as comparing defaults with defaults
    // would prove nothing.
    ASSERT_TRUE(plug.loadChunk(os::readFile(SONADRIFT_FACTORY_BANK).value_or(""), false));
    // A preset chunk holds the current program alone, so each program is selected in turn. This
    // leaves the last one selected.
    const auto eachProgram = [this] {
        std::vector<StateChunk> presets;
        for (int program = 0; program < kNumPrograms; ++program) {
            plug.setProgram(program);
            presets.push_back(plug.getChunk(true));
        }
        return presets;
    };
    const Names names = programNames();
    const std::vector<StateChunk> before = eachProgram();
    openBox();
    transfer(kGUISave, desk.path() / "Factory.sdb");
    transfer(kGUILoad, desk.path() / "Factory.sdb");

    EXPECT_THAT(programNames(), testing::ElementsAreArray(names));
    const std::vector<StateChunk> after = eachProgram();
    for (int program = 0; program < kNumPrograms; ++program)
        EXPECT_TRUE(after[program] == before[program]) << "program " << program;
}

TEST_F(Presets, ASavedPresetComesBackIntoTheCurrentProgram) {
    namePrograms({"Mine", "Other"});
    setPlain(kGain, 30);
    openBox();
    transfer(kGUISavePreset, desk.path() / "File.sdi");

    // Moving to program 1 shows that the preset goes to the program current at loading, not to the
    // one it was saved from. Its name comes along, hence "Mine" twice.
    pick({"Other"});
    transfer(kGUILoadPreset, desk.path() / "File.sdi");
    EXPECT_EQ(plug.getProgram(), 1);
    EXPECT_EQ(gain(), 30);
    EXPECT_THAT(programNames(), ElementsAre("Mine", "Mine"));

    // A stored gain of 1 is the top of the range, 200 percent. Without a name in the file, the
    // program is called "Imported".
    transfer(kGUILoadPreset, desk.write("Nameless.sdi", R"({"parameters": {"kGain": 1}})"));
    EXPECT_EQ(gain(), 200);
    EXPECT_EQ(shownName(), "Imported");
    EXPECT_THAT(titles(), ElementsAre("Mine", "Imported", "Imported"));
}

TEST_F(Presets, AFileOfTheWrongKindChangesNothing) {
    namePrograms({"First", "Second"});
    plug.setProgram(1);
    openBox();
    const StateChunk before = plug.getChunk(false);

    const std::pair<int, std::string> cases[] = {
        {kGUILoad, presetText("Preset")},
        {kGUILoad, R"({"presets": {"a": {}}})"},
        {kGUILoad, bankText({})},
        {kGUILoad, "ZIP nonsense"},
        {kGUILoadPreset, bankText({presetText("Inside")})},
        {kGUILoadPreset, R"({"name": "Hollow"})"},
        {kGUILoadPreset, ""},
    };
    for (const auto& [tag, bytes] : cases) {
        // The name has no extension, so the contents alone must decide whether the file is
        // accepted.
        transfer(tag, desk.write("File", bytes));
        transfer(tag, desk.path() / "Missing");
        // Comparing inside EXPECT_TRUE keeps whole chunks out of a failure message; the bytes of
        // the case are printed instead.
        EXPECT_TRUE(plug.getChunk(false) == before) << bytes;
        EXPECT_THAT(titles(), ElementsAre("First", "Second")) << bytes;
    }
}

} // namespace

} // namespace sonadrift::test
