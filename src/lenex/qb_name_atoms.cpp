#include "lenex/qb_name_atoms.h"

#include <deque>
#include <unordered_map>

namespace lnx {

namespace {

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

class AtomTable {
 public:
  AtomTable() { Add(""); }

  TQbAtom Find(std::string_view name) {
    auto it = index_.find(name);
    if (it != index_.end()) return it->second;
    return Add(name);
  }

  const std::string& Name(TQbAtom atom) const {
    static const std::string kEmpty;
    return atom < names_.size() ? names_[atom] : kEmpty;
  }

  std::size_t Count() const { return names_.size(); }

 private:
  TQbAtom Add(std::string_view name) {
    names_.emplace_back(name);
    auto atom = static_cast<TQbAtom>(names_.size() - 1);
    index_.emplace(names_.back(), atom);
    return atom;
  }

  std::deque<std::string> names_;  // stable addresses: the index keys view into them
  std::unordered_map<std::string_view, TQbAtom, NameHash, std::equal_to<>> index_;
};

AtomTable& Table() {
  static AtomTable table;
  return table;
}

}  // namespace

TQbAtom AtomOf(std::string_view name) {
  // Typed reads look up the same few names all the time: a small direct-mapped cache of the
  // table's own (stable) names answers most of them without hashing the whole name.
  struct Slot {
    const std::string* name = nullptr;
    TQbAtom atom = 0;
  };
  static Slot cache[512];
  if (name.empty()) return Table().Find(name);
  size_t slot = (name.size() * 131 + static_cast<unsigned char>(name[0]) * 31 +
                 static_cast<unsigned char>(name[name.size() / 2]) * 7 + static_cast<unsigned char>(name.back())) &
                511;
  Slot& s = cache[slot];
  if (s.name && *s.name == name) return s.atom;
  TQbAtom atom = Table().Find(name);
  s = {&Table().Name(atom), atom};
  return atom;
}
const std::string& AtomName(TQbAtom atom) { return Table().Name(atom); }
std::size_t AtomCount() { return Table().Count(); }

}  // namespace lnx
