#pragma once

namespace sizzlyn {

class Object;
class SettingPanelController;
class SubcribePanelController;
struct SupportLinks;

/// The settings, hidden, with the language chooser and the rate-us popup beside them.
SettingPanelController& AddSettings(Object& canvas, const SupportLinks& links);

SubcribePanelController& AddSubscriptionPanel(Object& parent, const SupportLinks& links);

}  // namespace sizzlyn
