#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace kovel {

// A name held by many bricks, components or entities: copies share one immutable string (the reference
// count is atomic, so decoder threads copy freely) and the string goes with the last copy. Only the
// keeper is stored, so a name costs a brick two words; the text is read through it.
class shared_name {
 public:
  shared_name() = default;
  explicit shared_name(std::string text) : keeper_(std::make_shared<const std::string>(std::move(text))) {}

  std::string_view text() const { return keeper_ ? std::string_view(*keeper_) : std::string_view(); }
  bool empty() const { return text().empty(); }

  friend bool operator==(const shared_name& a, const shared_name& b) { return a.text() == b.text(); }

 private:
  std::shared_ptr<const std::string> keeper_;
};

}  // namespace kovel
