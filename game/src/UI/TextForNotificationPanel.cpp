/*
 * Keeps a line of text in step with a timer owned elsewhere. OnEnable() reaches that timer through
 * the notification panel and its time skin panel, and OnTimeUpdated() rebuilds the whole line from
 * the template at each update. OnDisable() and the destructor both end the subscription through
 * Unsubscribe().
 */
#include "UI/TextForNotificationPanel.h"

#include "Logic/Timer.h"
#include "UI/NotificationPanel.h"
#include "UI/TimeSkinPanel.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace game {

PEAKRUN_REGISTER_COMPONENT(TextForNotificationPanel);

void TextForNotificationPanel::Reflect(engine::Fields& fields) {
    fields.Field("_notificationPanel", _notificationPanel);
    fields.Field("_timerText", _timerText);
    fields.Field("_template", _template);
    fields.Field("_textBefore", _textBefore);
}

Timer* TextForNotificationPanel::FindTimer() const {
    NotificationPanel* panel = _notificationPanel.Get();
    TimeSkinPanel* skin = panel != nullptr ? panel->GetTimeSkinPanel() : nullptr;
    return skin != nullptr ? skin->GetTimer() : nullptr;
}

void TextForNotificationPanel::OnEnable() {
    // If a link in the chain is missing now, the search is not repeated until the next enable.
    if (Timer* timer = FindTimer(); timer != nullptr && _subscribed == nullptr) {
        timer->TimeUpdated().Add(this, &TextForNotificationPanel::OnTimeUpdated);
        _subscribed = timer;
        _subscribedRef = timer;
    }
}

void TextForNotificationPanel::OnDisable() {
    Unsubscribe();
}

TextForNotificationPanel::~TextForNotificationPanel() {
    Unsubscribe();
}

void TextForNotificationPanel::Unsubscribe() {
    // The raw pointer is used only while the reference still resolves to the same timer.
    if (_subscribed != nullptr && _subscribedRef.Get() == _subscribed) {
        _subscribed->TimeUpdated().Remove(this, &TextForNotificationPanel::OnTimeUpdated);
    }
    _subscribed = nullptr;
}

void TextForNotificationPanel::OnTimeUpdated(const std::string& timer) {
    engine::Text* text = _timerText.Get();
    if (text == nullptr) {
        return;
    }
    // The template's two places take text, not numbers: filled in directly.
    std::string line = _template;
    const std::string before = engine::Localization::Translate(_textBefore);
    // Only the first occurrence of each three-character placeholder is filled: "{0}: {1}" with
    // "FOR FREE VIA" and "04:59" gives "FOR FREE VIA: 04:59".
    if (std::size_t at = line.find("{0}"); at != std::string::npos) {
        line.replace(at, 3, before);
    }
    if (std::size_t at = line.find("{1}"); at != std::string::npos) {
        line.replace(at, 3, timer);
    }
    text->SetText(line);
}

}  // namespace game
