/*
 * Loads the built module and checks what a host meets before any sound is played: the factory and
 * its records, reference counts, unloading, and the order of calls. The tests make their own
 * Module instead of using the fixture, since loading and unloading are part of what they check.
 * Whatever comes from the module is declared after it, so it is released before the module is
 * unloaded.
 */
#include "platform/vst3/View.h"
#include "tests/host/ModuleFixture.h"
#include "tools/host/MemoryStream.h"

namespace sonadrift::test {
namespace {

using namespace vst3;
using host::Module;

TEST(Module, IntroducesOneEffectInEveryFormOfTheRecord) {
    const Module module(SONADRIFT_BUNDLE);
    const auto factory = query<IPluginFactory3>(module.factory().get());
    ASSERT_TRUE(factory);

    FactoryInfo maker{};
    ASSERT_EQ(factory->getFactoryInfo(&maker), Result::ok);
    EXPECT_STREQ(maker.vendor, "Quorvane");
    EXPECT_EQ(maker.flags, 16);
    EXPECT_EQ(factory->countClasses(), 1);

    ClassInfo2 info{};
    ASSERT_EQ(factory->getClassInfo2(0, &info), Result::ok);
    EXPECT_EQ(info.classId, FUID::fromString("565345736F6472536F6E616472696674"));
    EXPECT_EQ(info.cardinality, INT32_MAX);
    EXPECT_EQ(info.classFlags, 0U);
    // The class leaves its own vendor empty, so a host finds the name only in the factory's record
    // read above.
    EXPECT_THAT((std::vector<std::string>{info.category, info.name, info.subCategories, info.vendor, info.version,
                                          info.sdkVersion}),
                testing::ElementsAre("Audio Module Class", "Sonadrift", "Fx|Pitch Shift", "", "1.0", "VST 3.0.2"));

    ClassInfoW wide{};
    ASSERT_EQ(factory->getClassInfoUnicode(0, &wide), Result::ok);
    EXPECT_EQ(wide.classId, info.classId);
    EXPECT_EQ(asciiFromText(wide.name) + " " + asciiFromText(wide.version), "Sonadrift 1.0");
    // With one class, index 1 is the first past the end, and must be refused rather than read.
    EXPECT_EQ(factory->getClassInfo2(1, &info), Result::invalidArgument);
}

// The order of the bytes differs by system, and the small host would share a mistake in it.
TEST(Module, KeepsIdentifiersInTheSystemsOwnByteOrder) {
    using testing::ElementsAre;
    // Windows stores the leading groups of four, two and two bytes with the low byte first, so E8
    // 31 FF 31 becomes 31 FF 31 E8 and F2 D5 becomes D5 F2. The last eight bytes have no such
    // groups, so the first half is enough.
    const auto firstHalf = std::span(IComponent::iid.bytes).first(8);
    if (std::string_view(kPlatformType) == "HWND")
        EXPECT_THAT(firstHalf, ElementsAre(0x31, 0xFF, 0x31, 0xE8, 0xD5, 0xF2, 0x01, 0x43));
    else
        EXPECT_THAT(firstHalf, ElementsAre(0xE8, 0x31, 0xFF, 0x31, 0xF2, 0xD5, 0x43, 0x01));
}

TEST(Module, SharesItsFactoryWhileOneIsHeldAndMakesAnotherAfterwards) {
    const Module module(SONADRIFT_BUNDLE);
    // The factory of the first round is released at the end of its scope, so the second round
    // shows that the module can make one again after the last was gone.
    for (int round = 0; round < 2; ++round) {
        const auto factory = module.factory();
        // Detached, the second reference is no longer released by a Ref, so the test can release
        // it by hand and read the count. The 1 that remains is the one factory holds.
        IPluginFactory* again = module.factory().detach();
        EXPECT_EQ(again, factory.get());
        EXPECT_EQ(again->release(), 1U);
        EXPECT_EQ(factory->countClasses(), 1);
    }
}

TEST(Module, MakesNothingOfAnUnknownClassOrInterface) {
    const Module module(SONADRIFT_BUNDLE);
    ClassInfo info{};
    module.factory()->getClassInfo(0, &info);

    // First a class that does not exist with an interface that does, then the real class with an
    // interface it does not offer.
    for (const auto& [classId, interfaceId] : {std::pair{FUID{}, IComponent::iid}, {info.classId, IPlugView::iid}}) {
        // Starts as something other than null, so that a null afterwards shows that the module
        // cleared it.
        void* object = &info;
        EXPECT_EQ(module.factory()->createInstance(&classId, &interfaceId, &object), Result::noInterface);
        EXPECT_EQ(object, nullptr);
    }
}

TEST(Module, LeavesNothingBehindWhenUnloadedAndForgetsItsEntry) {
    host::EventLoop loop;
    // The step count of Mode depends on whether the host called the entry. As both rounds run in
    // one process, the 10 of the second shows that nothing remembers the call made in the first.
    for (const auto& [entry, steps] : {std::pair{Module::Entry::called, 9}, {Module::Entry::skipped, 10}}) {
        {
            const Module module(SONADRIFT_BUNDLE, entry);
            const host::Instance instance(module.createComponent(), &loop);
            EXPECT_EQ(instance.parameterTitled("Mode").stepCount, steps);
            EXPECT_TRUE(instance.loadState(instance.saveState()));
            EXPECT_TRUE(Module::isInMemory(SONADRIFT_BUNDLE));
        }
        EXPECT_FALSE(Module::isInMemory(SONADRIFT_BUNDLE));
        EXPECT_EQ(loop.handlerCount(), 0U);
        loop.runFor(std::chrono::milliseconds(30)); // A timer that was left would now call into nothing.
    }
}

TEST(Module, SurvivesTheOrdersInWhichHostsCallIt) {
    const Module module(SONADRIFT_BUNDLE);
    host::ComponentHandler handler;
    const auto component = module.createComponent();
    const auto controller = query<IEditController>(component.get());
    const auto processor = query<IAudioProcessor>(controller.get());
    const auto inputCount = [&] { return component->getBusCount(MediaType::audio, BusDirection::input); };
    // Asking any interface of one object for FUnknown must give the same pointer, which is how a
    // host sees that controller and processor are a single object.
    EXPECT_EQ(query<FUnknown>(controller.get()).get(), query<FUnknown>(processor.get()).get());

    host::MemoryStream stream;
    const SpeakerArrangement both = SpeakerArrangement::stereo;
    // Before initialize the effect must already answer, if with one parameter fewer than the 137
    // it has afterwards.
    EXPECT_EQ(controller->getParameterCount(), 136);
    EXPECT_EQ(processor->setBusArrangements(&both, 1, &both, 1), Result::no);
    EXPECT_EQ(processor->setProcessing(0), Result::ok);
    EXPECT_EQ(component->getState(&stream), Result::ok);

    // The second life shows that terminate leaves the object fit to be initialized again.
    for (int life = 0; life < 2; ++life) {
        EXPECT_EQ(component->initialize(nullptr), Result::ok);
        controller->setComponentHandler(&handler);
        // The component has already initialized the object they share, so the controller's own
        // call is refused and must do no harm.
        EXPECT_EQ(controller->initialize(nullptr), Result::no);
        EXPECT_EQ(controller->getParameterCount(), 137);
        EXPECT_EQ(inputCount(), 2);
        // One reference is the test's own and the other the controller's, which has to be given
        // back by the time both terminate calls are done.
        EXPECT_EQ(handler.referenceCount(), 2U);

        // A host that takes component and controller for two objects terminates both, so the
        // second call on the same object must also succeed.
        EXPECT_EQ(controller->terminate(), Result::ok);
        EXPECT_EQ(component->terminate(), Result::ok);
        EXPECT_EQ(inputCount(), 0);
        EXPECT_EQ(handler.referenceCount(), 1U);
    }
}

} // namespace
} // namespace sonadrift::test
