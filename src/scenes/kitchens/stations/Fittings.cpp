/*
 * Supplies the small parts that stations attach to their machines, such as clocks, booster
 * effects, locks, trash bins, fumes and filling cups. The private components give some of them
 * live behaviour: Fumes and FillingCup read a machine's state on each update and change only their
 * own pictures, Glide trails a moving piece, and TapRelay passes a tap on. The Add functions
 * create these components and wire them to the machine or piece they depend on.
 */
#include "scenes/kitchens/stations/Fittings.h"

#include <array>
#include <cmath>

#include "foundation/ui/Sounds.h"
#include "kitchen/trash/TrashBin.h"

namespace sizzlyn {
namespace {

constexpr std::string_view BOOSTER_PUPPET = "kitchen/booster";
constexpr float EFFECT_Z = -1.5f;

class Fumes final : public Component {
public:
    Fumes(const Machine& machine, Skeleton& puppet) : machine(machine), puppet(puppet) {}

private:
    void OnUpdate() override {
        // Indexed by the machine's state, so the entries must keep the order of MachineStates, and
        // the state must lie between 0 and 3. State 2, for example, plays ready.
        constexpr std::array<std::string_view, 4> CLIP_BY_STATE{"empty", "cooking", "ready", "burned"};
        const std::string_view clip = CLIP_BY_STATE[static_cast<std::size_t>(machine->State())];
        // Plays only on a change, so that a looping clip is not started afresh on each update.
        if (puppet->ClipName() != clip) puppet->Play(clip, true);
    }

    Ref<const Machine> machine;
    Ref<Skeleton> puppet;
};

class FillingCup final : public Component {
public:
    FillingCup(const Machine& machine, std::function<bool()> isEmpty, std::function<bool()> isFilling)
        : machine(machine), isEmpty(std::move(isEmpty)), isFilling(std::move(isFilling)) {}

    // Stays unset for a cup without a liquid colour, so it is tested before use.
    Ref<Object> stream;
    Ref<Image> cup, drink;

private:
    void OnLateUpdate() override {
        const bool filling = isFilling();
        cup->SetEnabled(isEmpty());
        drink->SetEnabled(filling);
        drink->fillAmount = machine->Progress();
        // The drink may stay visible as long as isFilling holds, but the stream also needs the
        // machine to be Working.
        if (stream) stream->SetActive(filling && machine->State() == MachineStates::Working);
    }

    Ref<const Machine> machine;
    std::function<bool()> isEmpty, isFilling;
};

// Lets an object take taps for a piece that lives on another object. AddTapRelay puts it beside
// the TapArea.
class TapRelay final : public Component, public ISelectable {
public:
    explicit TapRelay(KitchenPiece& piece) : piece(piece) {}

    void OnSelect() override { piece->OnSelect(); }

private:
    Ref<KitchenPiece> piece;
};

class Glide final : public Component {
public:
    Glide(const KitchenPiece& leader, Vec2 offset) : leader(leader), offset(offset) {}

private:
    void OnLateUpdate() override {
        constexpr float CATCH_UP_RATE = 22;
        // The goal is the leader's position plus offset; an offset of (0, -1) keeps this object
        // one unit below.
        const Vec2 gap = Vec2(leader->Position() - Position()) + offset;
        // Closes a share of the gap that depends on elapsed time, not on the number of frames. A
        // step of 1/60 s covers about 31 percent, and two of them leave the same 48 percent as one
        // step of 1/30 s. Depth is left alone. The gap comes from Position() but is added to
        // localPosition, so the parent should be neither turned nor scaled.
        Owner().localPosition += Vec3(gap * (1 - std::exp(-CATCH_UP_RATE * Time::Delta())), 0);
    }

    Ref<const KitchenPiece> leader;
    Vec2 offset;
};

Object& AddBoosterEffect(Object& parent, std::string_view skin, std::string_view clip, bool loops) {
    Object& effect = parent.AddChild(std::string(skin));
    // Depth and zoom go on an inner child, so the returned object keeps plain values and can be
    // switched on or off as a whole.
    Object& picture = effect.AddChild("Puppet", Vec3(0, 0, EFFECT_Z));
    picture.zoom = 0.5f;
    auto& puppet = picture.Add<Skeleton>(BOOSTER_PUPPET);
    puppet.SetSkin(skin);
    puppet.Play(clip, loops);
    return effect;
}

}  // namespace

MachineClockController& AddClock(Object& parent) {
    constexpr std::array<std::string_view, 3> FILLS{"kitchen/clock_cook", "kitchen/clock_burn", "kitchen/clock_late"};

    auto& dial = parent.AddChild("Clock").Add<MachineClockController>();
    // Index i joins a dial to its fill layer, so clocks and clockFillLayers must be filled
    // together. Dial 0 gets the glass, dials 1 and 2 the flame.
    for (std::size_t i = 0; i < FILLS.size(); ++i) {
        Object& clock = dial.Owner().AddChild("Dial");
        clock.Add<Image>("kitchen/clock");
        Image& fill = clock.AddChild("Fill").Add<Image>(FILLS[i]);
        fill.fill = Image::Fill::Radial;
        clock.AddChild("Glass").Add<Image>(i == 0 ? "kitchen/clock_glass" : "kitchen/clock_flame");
        dial.clocks[i] = clock;
        dial.clockFillLayers[i] = fill;
    }
    return dial;
}

Object& AddInstantCookEffect(Object& parent) {
    return AddBoosterEffect(parent, "InstantCook", "burst", false);
}

Object& AddAutoServeEffect(Object& parent) {
    return AddBoosterEffect(parent, "AutoServe", "burst", false);
}

Object& AddAntiBurnEffect(Object& parent) {
    Object& effect = AddBoosterEffect(parent, "AntiBurn", "guard", true);
    // The guard clip loops, so the effect would show from the start if it were not switched off
    // here.
    effect.SetActive(false);
    return effect;
}

Image& AddLock(Object& parent, Vec2 position) {
    return parent.AddChild("Lock", position).Add<Image>("kitchen/lock");
}

void AddTrashBin(Object& parent, Vec2 position, bool isApplePie) {
    Object& object = parent.AddChild("TrashBin", position);
    object.zoom = 0.8f;  // low enough to stand in the row of bins, clear of the machines
    if (isApplePie) {
        auto& bin = object.Add<TrashBinApplePie>();
        bin.Open = object.AddChild("Open").Add<Image>("kitchen/trash_open").Owner();
        bin.Close = object.AddChild("Close").Add<Image>("kitchen/trash_shut").Owner();
    } else {
        object.Add<TrashBinController>().skeletonAnimation = object.Add<Skeleton>("kitchen/trash");
    }
    // Looks the component up by its base type, so one line sets the sound for either kind of bin.
    object.Get<TrashBin>()->binOpenSound = Sounds::TRASH;
}

void PrepareFittings(Object& parent) {
    // Uses the same functions that build the real parts, so a change to their pictures reaches the
    // sample too.
    PrepareArtOf(parent, [](Object& sample) {
        AddClock(sample);
        AddInstantCookEffect(sample);
        AddAutoServeEffect(sample);
    });
}

void AddFumes(Object& parent, const Machine& machine) {
    Object& fumes = parent.AddChild("Fumes", Vec3(0, 0, -0.5f));
    // The inner Add runs first, as its result is an argument, so the puppet exists before the
    // component that drives it.
    fumes.Add<Fumes>(machine, fumes.Add<Skeleton>("kitchen/cooker"));
}

void AddFillingCup(Object& parent, const Machine& machine, CupPlan cup) {
    Object& object = parent.AddChild("Filling");
    auto& filling = object.Add<FillingCup>(machine, std::move(cup.isEmpty), std::move(cup.isFilling));
    filling.cup = object.AddChild("Cup").Add<Image>(cup.emptyArt);
    filling.drink = object.AddChild("Drink").Add<Image>(cup.fullArt);
    filling.drink->fill = Image::Fill::Vertical;
    // A default colour means that the drink has no stream; the cup still fills.
    if (cup.liquid == Color()) return;

    filling.stream = object.AddChild("Stream");
    filling.stream->Add<Skeleton>("kitchen/stream", "pour").color = cup.liquid;
}

TapArea& AddTapRelay(Object& object, const Rect& area, KitchenPiece& piece) {
    object.Add<TapRelay>(piece);
    return object.Add<TapArea>(area.size, area.Centre());
}

void AddGlide(Object& object, const KitchenPiece& leader, Vec2 offset) {
    object.Add<Glide>(leader, offset);
}

}  // namespace sizzlyn
