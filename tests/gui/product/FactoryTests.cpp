// What the widget factory makes of the elements that the real interface description happens not to use.
#include "gui/framework/CGViewContainer.h"
#include "gui/product/widgets/MovieButtons.h"
#include "tests/gui/product/EditorFixture.h"

namespace sonadrift::test {

namespace {

class WidgetFactory : public EditorFixture {
protected:
    // Puts the element's view on top of the interface.
    template <class View = CView>
    View* build(std::string_view element) {
        // The node is kept in a local because the element refers to it while the view is being
        // made.
        const auto node = parseXml(element);
        auto view = editor.createCustomView(ViewElement(*node, &editor));
        // The frame takes the view over, so the caller gets a plain pointer and must not delete
        // it. Null means that the factory made nothing or that the view is not of the type asked
        // for.
        return view ? dynamic_cast<View*>(&editor.getFrame()->addView(std::move(view))) : nullptr;
    }
};

TEST_F(WidgetFactory, BuildsTheSpareElementsInAnyLetterCase) {
    const auto* container = build<nCGViewContainer>("<NCGVIEWCONTAINER width=9 height=9 hide=true />");
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(container->isHidden());

    const auto* label = build<CTextLabel>(R"(<textlabel width=90 height=14 txt="Hello there" />)");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getText(), "Hello there");
    EXPECT_TRUE(label->getTransparency());

    const auto* button = build<CMovieButton4>("<CMovieButton4 width=27 height=25 background=804 tag=kBypass />");
    ASSERT_NE(button, nullptr);
    // The new button lies on top of the interface, so the click reaches it and not what is
    // underneath.
    user.click(centreOf(*button));
    EXPECT_EQ(plain(kBypass), 1);
}

TEST_F(WidgetFactory, AMenusRightClickGoesToItsAlternativeTag) {
    // In a raw string the \n stays a backslash and a letter, and that is how the factory receives
    // it.
    const CView* menu = build(R"(<SOptionMenu width=78 height=25 txt="A\nB" tag=kMode alttag=kGUISetup />)");
    ASSERT_NE(menu, nullptr);
    user.click(centreOf(*menu), kRButton);
    EXPECT_TRUE(isShown(kGUIPrefsChange));
}

// Here build looks for a plain CView, which any view would satisfy, so null can only mean that the
// factory made none.
TEST_F(WidgetFactory, BuildsNothingForAnUnknownElementOrAGraphOfNoLFO) {
    for (const char* element : {"<CEQSlider />", "<BGraph />", "<BGraph tag=kGUIEnvFollowerGraph />"})
        EXPECT_EQ(build(element), nullptr) << element;
}

} // namespace

} // namespace sonadrift::test
