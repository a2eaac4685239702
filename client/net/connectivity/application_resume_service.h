/*
 * Keeps the time at which the application was left, between the leaving and the resume that uses
 * it up. A caller may also set or clear that time, which changes what the next resume measures.
 */
#pragma once

#include "client/framework/locator/base_service.h"
#include "client/net/connectivity/i_application_resume_service.h"

namespace Game::Network {

class ApplicationResumeService final : public BaseService, public IApplicationResumeService {
public:
    std::optional<DateTime> ApplicationLeftTime() const override { return _leftTime; }
    void SetApplicationLeftTime(std::optional<DateTime> time) override { _leftTime = time; }

    void OnApplicationResume() override;
    void OnApplicationLeft() override;

private:
    std::optional<DateTime> _leftTime;
};

} // namespace Game::Network
