/*
 * Checks that the switches for music, effects and vibration work apart from each other, and that a
 * button gives its feedback at the right moment. Sounds go through the AudioController to a
 * simulated device, whose record the tests read.
 */
#include <gmock/gmock.h>

#include "engine/Host.h"
#include "engine/ui/Button.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/ButtonClickAudio.h"
#include "tests/support/EngineTest.h"

namespace sizzlyn {
namespace {

using testing::ElementsAre;

class AudioControllerTest : public EngineTest {
protected:
    AudioController& audio = Spawn<AudioController>();
    SimulatedAudio& heard = Simulated(platform).audio;
};

TEST_F(AudioControllerTest, EachSwitchStartsOnAndSilencesOnlyItsOwn) {
    EXPECT_TRUE(audio.Music() && audio.SFX() && audio.Vibration());

    audio.SetSFX(false);
    PlaySfx(Sounds::COIN);
    PlayMusic(Sounds::MUSIC_MENU);
    Vibrate();
    EXPECT_EQ(heard.music, Sounds::MUSIC_MENU);
    // The fallback is 1, so a 0 can only come from a stored value.
    EXPECT_EQ(Prefs().GetInt("sfx_audio", 1), 0);

    audio.SetSFX(true);
    audio.SetMusic(false);
    audio.SetVibration(false);
    PlaySfx(Sounds::HEART);
    Vibrate();
    // The coin sound asked for while effects were off is dropped, not played later.
    EXPECT_THAT(heard.effects, ElementsAre(Sounds::HEART));
    EXPECT_EQ(heard.music, "");
    EXPECT_EQ(Simulated(platform).device.vibrations, 1);
}

TEST_F(AudioControllerTest, MusicAskedForWhileOffStartsWhenSwitchedOn) {
    Prefs().SetInt("music_audio", 0);
    // The preference was changed behind the controller's back, so it has to be read again.
    audio.ResetSound();
    PlayMusic(Sounds::WIN, false);
    EXPECT_EQ(heard.music, "");

    audio.SetMusic(true);
    EXPECT_EQ(heard.music, Sounds::WIN);
    EXPECT_FALSE(heard.isMusicLooping);
}

TEST_F(AudioControllerTest, AButtonShrinksWhileHeldAndSoundsOnlyWhenClicked) {
    Object& object = Spawn<Button>().Owner();
    object.scale = Vec2(2);
    auto& feedback = object.Add<ButtonClickAudio>();
    const Vec2 middle(960, 540), away(10, 10);

    Touch(PointerEvent::Phase::Down, middle);
    // The shrink is relative to the object's own scale: 2 * 0.85 = 1.7.
    EXPECT_FLOAT_EQ(object.scale.x, 1.7f);
    // Letting go elsewhere restores the scale but is no click.
    Touch(PointerEvent::Phase::Up, away);
    EXPECT_EQ(object.scale, Vec2(2));
    EXPECT_THAT(heard.effects, ElementsAre());

    feedback.isNotScale = true;
    Touch(PointerEvent::Phase::Down, middle);
    EXPECT_EQ(object.scale, Vec2(2));
    Touch(PointerEvent::Phase::Up, middle);
    EXPECT_THAT(heard.effects, ElementsAre(Sounds::CLICK));
}

}  // namespace
}  // namespace sizzlyn
