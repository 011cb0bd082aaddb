#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/scene/FieldIO.h"
#include "engine/scene/Singleton.h"
#include "engine/services/AnalyticsSink.h"
#include "engine/services/RemoteConfigSource.h"

namespace VELD {

// Starts analytics and remote configuration: hands the stored tuning
// values over as defaults, fetches, activates, and writes each supplied
// value that passes its key's checks into GameConfig (a refused value is
// logged and the last good one stays). Wraps the analytics event call:
// names and parameters are kept to the service's limits, and nothing is
// sent while the player has declined analytics.
class FirebaseManager : public eng::Singleton<FirebaseManager> {
public:
    static constexpr size_t kMaxNameLength = 40;
    static constexpr size_t kMaxParameters = 25;
    static constexpr size_t kMaxValueLength = 100;
    static constexpr const char* kConsentKey = "consent_analytics";

    static constexpr auto fields = std::tuple{};

    enum class DependencyStatus { Available, UnavailableOther };
    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);
    void LogEvent(const std::string& eventName, const eng::AnalyticsSink::Parameters& parameters);
    void SetUserProperty(const std::string& name, const std::string& value);

    // Letters, digits and "_" only, at most 40; empty when nothing is left.
    static std::string SanitiseName(const std::string& name);
    static bool AnalyticsAllowed();
    // Events written, by name.
    const std::map<std::string, int>& eventCounts() const { return counts_; }

    // For tests: services to use instead of the local ones.
    void UseServices(std::unique_ptr<eng::RemoteConfigSource> remote, std::unique_ptr<eng::AnalyticsSink> analytics);

    void Awake() override;
    void Start() override;

private:
    void Initialise();
    void FetchDataAsync();
    void FetchComplete(const eng::RemoteConfigSource::FetchResult& result);
    void ApplyActivated();

    std::unique_ptr<eng::RemoteConfigSource> remote_;
    std::unique_ptr<eng::AnalyticsSink> analytics_;
    std::map<std::string, int> counts_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

public:
    ~FirebaseManager() override;
};

}  // namespace VELD

// The analytics call of the whole game, through the scene's manager if any.
namespace Analytics {
void Log(const std::string& eventName, const eng::AnalyticsSink::Parameters& parameters = {});
}
