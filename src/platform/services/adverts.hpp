#pragma once
// Advertising service. The game only asks; it relies on no result. The desktop backend
// logs each request as one line, the headless backend counts them for scenarios.
#include <array>
#include <string_view>

namespace fb {

enum class AdRequest { Consent, BannerRequest, BannerShow, InterstitialRequest, InterstitialShow,
                       RewardedRequest, RewardedShow };
inline constexpr int kAdRequestKinds = 7;

/// Scenario names: consent, banner-request, banner-show, interstitial-request, ...
std::string_view adRequestName(AdRequest kind);

class Adverts {
 public:
  virtual ~Adverts() = default;
  virtual void loadConsent() = 0;
  virtual void requestBanner() = 0;
  virtual void showBanner() = 0;
  virtual void requestInterstitial() = 0;
  virtual void showInterstitial() = 0;
  virtual void requestRewarded() = 0;
  virtual void showRewarded() = 0;

  /// The service the game uses (a recording one until a backend is set).
  static Adverts& get();
  static void set(Adverts* adverts);
};

/// Counts every request; used headless and under the desktop logger.
class RecordingAdverts : public Adverts {
 public:
  explicit RecordingAdverts(bool logRequests = false) : log_(logRequests) {}
  void loadConsent() override { note(AdRequest::Consent); }
  void requestBanner() override { note(AdRequest::BannerRequest); }
  void showBanner() override { note(AdRequest::BannerShow); }
  void requestInterstitial() override { note(AdRequest::InterstitialRequest); }
  void showInterstitial() override { note(AdRequest::InterstitialShow); }
  void requestRewarded() override { note(AdRequest::RewardedRequest); }
  void showRewarded() override { note(AdRequest::RewardedShow); }
  int count(AdRequest kind) const { return counts_[static_cast<int>(kind)]; }
  void reset() { counts_ = {}; }

 private:
  void note(AdRequest kind);
  std::array<int, kAdRequestKinds> counts_{};
  bool log_;
};

}  // namespace fb
