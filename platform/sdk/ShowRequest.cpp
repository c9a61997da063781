/*
 * Numbers each show request and writes its creation and every setter call to the SDK event log
 * under that number, so entries can be matched to one request. Setters overwrite, so a second
 * event parameter replaces the first.
 */
#include "platform/sdk/ShowRequest.h"

#include "platform/sdk/SdkEventLog.h"

namespace Platform::Sdk {

namespace {
// Starts at 1, so the 0 the kit logs for a missing request matches no real one.
int g_nextRequestId = 1;
}

ShowRequest::ShowRequest() : _id(g_nextRequestId++) {
    SdkEventLog::Append("vassikkit", "request.create", {{"request", _id}});
}

void ShowRequest::SetLevel(int level) {
    _level = level;
    SdkEventLog::Append("vassikkit", "request.setLevel", {{"request", _id}, {"level", level}});
}

std::optional<int> ShowRequest::GetLevel() const {
    return _level;
}

void ShowRequest::SetPlacement(const std::string& placement) {
    _placement = placement;
    SdkEventLog::Append("vassikkit", "request.setPlacement", {{"request", _id}, {"placement", placement}});
}

void ShowRequest::SetEventParam(const std::string& name, const std::string& value) {
    _eventParam = std::make_pair(name, value);
    SdkEventLog::Append("vassikkit", "request.setEventParam",
                        {{"request", _id}, {"name", name}, {"value", value}});
}

} // namespace Platform::Sdk
