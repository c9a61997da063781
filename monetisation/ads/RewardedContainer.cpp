/*
 * Extends the base advert with the reward event, attached and detached along with the base
 * handlers, and keeps the granted reward in the container.
 */
#include "monetisation/ads/RewardedContainer.h"

#include "platform/sdk/VassikKit.h"

namespace Tovel::AdsWrapping {

// The base destructor cannot reach this kind's Unsubscribe.
RewardedContainer::~RewardedContainer() {
    // The base destructor calls Dispose again, which returns at once because Disposed is set.
    Dispose();
}

bool RewardedContainer::CanShow() {
    return AdsContainer::CanShow() && Platform::Sdk::VassikKit::Rewarded().IsReady();
}

void RewardedContainer::Show() {
    Platform::Sdk::VassikKit::Rewarded().Show(Request, -1);
}

void RewardedContainer::Subscribe() {
    AdsContainer::Subscribe();
    if (!Request) return;
    Request->OnAdReceivedReward.Subscribe(
        this, [this](const std::string& id, const Platform::Sdk::MediationReward& reward) {
            RecievedReward(id, reward);
        });
}

void RewardedContainer::Unsubscribe() {
    AdsContainer::Unsubscribe();
    if (Request) Request->OnAdReceivedReward.UnsubscribeAll(this);
}

void RewardedContainer::RecievedReward(const std::string&, const Platform::Sdk::MediationReward& reward) {
    // Stored before the event is raised, so a listener that asks AdsWrapper::IsRewardRecieved
    // already gets true for the current container.
    Reward = reward;
    RewardRecieved = true;
    OnRewardRecieved.Raise(reward);
}

} // namespace Tovel::AdsWrapping
