// The id reference check that runs after a LENEX file was read: event and age group ids must be
// unique, athlete ids unique, and every entry, result and relay position must name known ids.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lenex/qb_name_atoms.h"

namespace lnx {

class IQbXmlElement;

// Messages "Line %d: ..." for every broken reference of every meet under the root "LENEX".
// When the check itself fails, the single message "Internal id references cannot be resolved!".
std::vector<std::string> CheckIdReferences(const IQbXmlElement& root);

// The same check made while a file is read, in file order and without messages: the reader
// tells it each element it opens and closes, and it answers whether the tree holds nothing to
// report. Whatever it does not follow (a container given twice in one element, elements after
// the root, input ending inside elements) leaves the answer open; the tree is then checked by
// CheckIdReferences, which also gives the messages.
class TIdReferenceTracker {
 public:
  TIdReferenceTracker();
  ~TIdReferenceTracker();
  // An element opened at this depth (the root at 0) with this name.
  void Open(std::size_t depth, TQbAtom name);
  // The element at this depth closes, its attributes complete.
  void Close(std::size_t depth, const IQbXmlElement& element);
  // Something the tracker does not follow happened.
  void GiveUp() { open_ = true; }
  // Whether the tree is known to hold nothing to report.
  bool KnownClean() const { return !open_ && !found_; }

 private:
  struct Meet;
  static constexpr std::size_t kDepth = 12;  // deeper elements carry no checked ids
  TQbAtom path_[kDepth] = {};
  std::uint16_t containers_[kDepth] = {};  // per open element: the containers opened in it
  std::unique_ptr<Meet> meet_;
  bool open_ = false;
  bool found_ = false;
};

}  // namespace lnx
