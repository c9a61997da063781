#pragma once

#include "monetisation/ads/AdsContainer.h"
#include "platform/sdk/SdkTypes.h"

namespace Tovel::AdsWrapping {

class RewardedContainer : public AdsContainer {
public:
    ~RewardedContainer() override;

    Platform::Event<const Platform::Sdk::MediationReward&> OnRewardRecieved;
    // Stays readable after the video has closed, until the next rewarded request replaces this.
    bool RewardRecieved = false;
    Platform::Sdk::MediationReward Reward;

    bool CanShow() override;
    void Show() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void RecievedReward(const std::string& adId, const Platform::Sdk::MediationReward& reward);

private:
    friend class AdsContainer;
    RewardedContainer() = default;
};

} // namespace Tovel::AdsWrapping
