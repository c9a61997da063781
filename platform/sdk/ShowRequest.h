#pragma once

#include "platform/core/Event.h"
#include "platform/sdk/SdkTypes.h"

#include <optional>
#include <string>
#include <utility>

namespace Platform::Sdk {

// One request to show a full-screen advert: the level and placement it is shown for, one event
// parameter, and the callbacks of that one showing. The kit calls either OnAdHidden or
// OnAdFailedToDisplay exactly once after every show it receives.
class ShowRequest {
public:
    ShowRequest();

    int GetId() const { return _id; }
    void SetLevel(int level);
    std::optional<int> GetLevel() const;
    void SetPlacement(const std::string& placement);
    const std::string& GetPlacement() const { return _placement; }
    void SetEventParam(const std::string& name, const std::string& value);
    const std::optional<std::pair<std::string, std::string>>& GetEventParam() const { return _eventParam; }

    Event<const std::string&> OnAdDisplayed;                              // advert id
    Event<const std::string&> OnAdClicked;                                // advert id
    Event<const std::string&> OnAdHidden;                                 // advert id
    Event<const std::string&, int> OnAdFailedToDisplay;                   // advert id, error code
    Event<const std::string&, const MediationReward&> OnAdReceivedReward; // advert id, reward

private:
    int _id;
    std::optional<int> _level;
    std::string _placement;
    std::optional<std::pair<std::string, std::string>> _eventParam;
};

} // namespace Platform::Sdk
