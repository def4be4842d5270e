#include "engine/draw/Placement.h"
#include "engine/draw/Screen.h"
#include "scenes/tutorials/TutorPage.h"
#include "tests/support/EngineTest.h"

namespace sizzlyn {
namespace {

class TutorPages : public EngineTest {
protected:
    /// The chef, her speech and its prompt as they are drawn, wherever the page has put them.
    static std::vector<Rect> GuideOn(Object& page) {
        std::vector<Rect> parts;
        for (const std::string_view path : {"Speech", "Chef", "Speech/Chef", "Speech/Prompt"})
            if (const Object* part = page.FindChild(path)) parts.push_back(WindowRectOf(*part));
        return parts;
    }

    static bool Overlap(const Rect& one, const Rect& other) {
        return glm::all(glm::greaterThan(one.Intersection(other).size, Vec2(1)));
    }

    Object& screen = AddTutorScreen(Root(), "Tutor");
};

TEST_F(TutorPages, OneWithNothingToPointAtLeavesWhatItKeepsInSightOrSaysThatItCannot) {
    // Alone on the stage, she takes her usual place; a page that keeps a guest there in sight must stand elsewhere.
    const Remark greeting{.kind = Remark::Kind::Greeting};
    Object& alone = AddTutorPage(screen, greeting, {});
    Advance(0.5);
    const std::vector<Rect> usual = GuideOn(alone);
    ASSERT_EQ(usual.size(), 3);
    const Rect stage = Rect::Around(usual[0].Centre(), Vec2(200));

    Remark keeping = greeting;
    keeping.keepsInSight.areas = {[stage] { return stage; }};
    Object& page = AddTutorPage(screen, keeping, {});
    Advance(0.5);
    for (const Rect& part : GuideOn(page)) EXPECT_FALSE(Overlap(part, stage));
    const GuidePlacement* placement = page.Get<GuidePlacement>();
    ASSERT_NE(placement, nullptr);
    EXPECT_FALSE(placement->HidesWhatItIsAbout());

    // Nowhere is the whole window clear of her, and the check that the inspection makes finds it.
    keeping.keepsInSight.areas = {[] { return Rect{Vec2(0), Screen::Size()}; }};
    Object& crowded = AddTutorPage(screen, keeping, {});
    Advance(0.5);
    ASSERT_NE(crowded.Get<GuidePlacement>(), nullptr);
    EXPECT_TRUE(crowded.Get<GuidePlacement>()->HidesWhatItIsAbout());
}

}  // namespace
}  // namespace sizzlyn
