#pragma once
// Opening web addresses in the system's browser or store app. Links are built from the
// forms in game.json; an identifier is percent-encoded before it goes into a query.
#include <string>
#include <string_view>
#include <vector>

namespace fb {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  /// Opens url; never through a shell.
  virtual void open(const std::string& url) = 0;

  static LinkOpener& get();
  static void set(LinkOpener* opener);
};

/// Records the links (headless); the desktop opener records too, then opens.
class RecordingLinkOpener : public LinkOpener {
 public:
  void open(const std::string& url) override { opened_.push_back(url); }
  const std::vector<std::string>& opened() const { return opened_; }
  void reset() { opened_.clear(); }

 private:
  std::vector<std::string> opened_;
};

/// RFC 3986 percent-encoding: everything but unreserved characters is escaped.
std::string percentEncode(std::string_view text);
/// The link form `key` of the manifest with "{id}" replaced by percentEncode(id).
/// Throws Missing when the manifest has no such form.
std::string buildLink(std::string_view key, std::string_view id);

}  // namespace fb
