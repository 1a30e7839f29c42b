#pragma once
// TextForNotificationPanel: the pop-up's line, "<translated FOR FREE VIA>: <time left>" by default,
// following the countdown skin's timer while enabled.
// Fields: "_notificationPanel", "_timerText" (Text), "_template" (default "{0}: {1}"), "_textBefore"
// (a phrase name, default "FOR FREE VIA").

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class NotificationPanel;
class Timer;

class TextForNotificationPanel : public engine::Behaviour {
public:
    ~TextForNotificationPanel() override;

    void OnTimeUpdated(const std::string& timer);

    void Reflect(engine::Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Timer* FindTimer() const;
    void Unsubscribe();

    engine::Ref<NotificationPanel> _notificationPanel;
    engine::Ref<engine::Text> _timerText;
    std::string _template = "{0}: {1}";
    std::string _textBefore = "FOR FREE VIA";
    Timer* _subscribed = nullptr;
    engine::Ref<Timer> _subscribedRef;
};

}  // namespace game
