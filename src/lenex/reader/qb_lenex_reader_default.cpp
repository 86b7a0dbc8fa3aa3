#include "lenex/reader/qb_lenex_reader_default.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/qb_strings.h"
#include "base/temp_files.h"
#include "lenex/container/lenex_source_file.h"
#include "lenex/qb_attribute_forms.h"
#include "lenex/qb_child_list_generation.h"
#include "lenex/qb_id_ref_checker.h"
#include "lenex/qb_xml_arena.h"
#include "lenex/qb_xml_element.h"
#include "lenex/reader/qb_lenex_scanner.h"
#include "lenex/reader/qb_mapped_input.h"

namespace lnx {

namespace {

// Whether two texts are equal, compared a word at a time.
[[gnu::always_inline]] inline bool SameText(std::string_view x, std::string_view y) {
  auto u64 = [](const char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
  };
  auto u32 = [](const char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
  };
  size_t n = x.size();
  if (n != y.size()) return false;
  const char *a = x.data(), *b = y.data();
  if (n >= 8) {
    for (size_t i = 0; i + 8 < n; i += 8)
      if (u64(a + i) != u64(b + i)) return false;
    return u64(a + n - 8) == u64(b + n - 8);
  }
  if (n >= 4) return u32(a) == u32(b) && u32(a + n - 4) == u32(b + n - 4);
  return n == 0 || (a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1]);
}

// Names repeat all through a file: a small direct-mapped cache saves most atom table look-ups.
class AtomCache {
 public:
  TQbAtom Of(std::string_view name) {
    if (name.empty()) return kTextAtom;
    if (name.size() > kLongest) return AtomOf(name);
    size_t slot =
        (name.size() * 31 + static_cast<unsigned char>(name[0]) * 7 + static_cast<unsigned char>(name.back())) &
        (kSlots - 1);
    Entry& e = entries_[slot];
    if (e.atom != 0 && SameText(std::string_view(e.text, e.size), name)) return e.atom;
    std::memcpy(e.text, name.data(), name.size());
    e.size = static_cast<std::uint32_t>(name.size());
    e.atom = AtomOf(name);
    return e.atom;
  }

 private:
  static constexpr size_t kSlots = 256, kLongest = 32;
  struct Entry {
    char text[kLongest];
    std::uint32_t size = 0;
    TQbAtom atom = 0;
  };
  Entry entries_[kSlots];
};

// Builds the tree from the scanner's tokens. An element gets its attributes when its start tag
// is over and its children when it ends (or the input does), so that both are allocated once,
// at their exact size, in the tree's arena.
class TreeBuilder {
 public:
  TreeBuilder(TQbLenexScanner& scanner, TQbXmlElement* root, TQbXmlArena* arena, std::vector<std::string>& errors,
              TQbMappedInput* mapped, qb::TProgressMeter& progress)
      : scanner_(scanner), root_(root), arena_(arena), errors_(errors), mapped_(mapped), progress_(progress) {}

  // Reads the body after the root's start tag; answers true when a VERSION "01." stopped it.
  bool ReadBody();
  // Whether the tree read holds no broken id reference (see TIdReferenceTracker).
  bool IdReferencesKnownClean() const { return ids_.KnownClean(); }

 private:
  // An element being read, the name in its start tag, and where its children start in open_.
  struct Frame {
    TQbXmlElement* element;
    std::string_view name;  // into the input, which stays readable
    size_t firstChild;
  };

  void Report(const std::string& message) {
    errors_.push_back(qb::Format("Line %d: %s", scanner_.MessageLine(), message.c_str()));
  }
  TQbXmlElement* Top() const { return stack_.empty() ? nullptr : stack_.back().element; }
  void FlushAttributes() {
    if (pending_ && !scratch_.HasNoAttributes()) pending_->AdoptAttributesOf(scratch_, arena_);
    pending_ = nullptr;
    pendingAtoms_ = 0;
  }
  void SetAttribute(TQbAtom name, std::string_view value) {
    if (pending_ != Top()) FlushAttributes();
    pending_ = Top();
    if (!pending_) return;
    std::uint64_t bit = std::uint64_t{1} << (name & 63);
    if (pendingAtoms_ & bit)
      scratch_.SetAttribute(name, value);  // perhaps given twice
    else
      scratch_.AppendNewAttribute(name, value);
    pendingAtoms_ |= bit;
  }
  void CloseTop();
  bool StartTag();
  void EndTag();
  bool AttributeName();

  TQbLenexScanner& scanner_;
  TQbXmlElement* root_;
  TQbXmlArena* arena_;
  std::vector<std::string>& errors_;
  TQbMappedInput* mapped_;
  qb::TProgressMeter& progress_;
  std::vector<Frame> stack_;
  std::vector<TQbXmlElementPtr> open_;  // the children read so far of every element in stack_
  TQbXmlElementList orphans_;           // elements after the root was closed: read, then dropped
  TQbXmlElement* versionElement_ = nullptr;
  TQbXmlElement* pending_ = nullptr;
  std::uint64_t pendingAtoms_ = 0;  // a bit per atom modulo 64 of the attributes in scratch_
  TQbXmlElement scratch_{kTextAtom, 0};
  AtomCache atoms_;
  TIdReferenceTracker ids_;
};

bool TreeBuilder::ReadBody() {
  stack_.reserve(64);
  stack_.push_back({root_, "LENEX", 0});
  ids_.Open(0, root_->NameAtom());
  open_.reserve(1024);
  // The input the scan has passed goes back every 256 KB; what lies behind stays readable (from
  // the file).
  constexpr size_t kReleaseStep = 1 << 18, kKeptBehind = 1 << 16;
  size_t nextRelease = kReleaseStep;
  // The position is told every 64 KB.
  constexpr size_t kProgressStep = 1 << 16;
  size_t nextProgress = progress_.Active() ? kProgressStep : SIZE_MAX;
  bool versionOne = false;
  TQbTokenType token;
  while ((token = scanner_.Next()) != TQbTokenType::EndOfInput) {
    bool stop = false;
    switch (token) {
      case TQbTokenType::Text:
        FlushAttributes();
        if (Top()) Top()->SetText(scanner_.TokenText());
        break;
      case TQbTokenType::StartTag:
        FlushAttributes();
        stop = !StartTag();
        break;
      case TQbTokenType::EndTag:
        FlushAttributes();
        EndTag();
        break;
      case TQbTokenType::AttributeName:
        stop = !AttributeName();
        break;
      case TQbTokenType::AttributeValue:
        Report(qb::Format("Unexpected value \"%s\"", std::string(scanner_.TokenText()).c_str()));
        break;
      default:
        break;
    }
    if (versionElement_ && qb::StartsWith(versionElement_->AttributeView(kTextAtom), "01.")) {
      versionOne = true;
      break;
    }
    if (stop) break;
    if (scanner_.Position() > nextProgress) {
      progress_.Report(static_cast<std::int64_t>(scanner_.Position()));
      nextProgress = scanner_.Position() + kProgressStep;
    }
    if (mapped_ && scanner_.Position() > nextRelease) {
      mapped_->ReleaseBefore(scanner_.Position() - kKeptBehind);
      nextRelease = scanner_.Position() + kReleaseStep;
    }
  }
  FlushAttributes();
  if (versionOne || !stack_.empty() || !errors_.empty()) ids_.GiveUp();
  while (!stack_.empty()) CloseTop();  // elements the input left open keep what they have
  NoteChildListChange();               // the tree's child lists, all at once
  return versionOne;
}

void TreeBuilder::CloseTop() {
  Frame frame = stack_.back();
  ids_.Close(stack_.size() - 1, *frame.element);
  stack_.pop_back();
  frame.element->AdoptChildren(open_.data() + frame.firstChild, open_.data() + open_.size());
  open_.resize(frame.firstChild);
}

bool TreeBuilder::StartTag() {
  scanner_.CountStartTag();
  if (stack_.size() >= TQbLenexReaderDefault::kMaxDepth) {
    Report("Elements nested too deeply !");
    return false;
  }
  TQbXmlElementPtr element = NewXmlElementIn(*arena_, atoms_.Of(scanner_.TokenText()), scanner_.MessageLine());
  auto* made = static_cast<TQbXmlElement*>(element.get());
  TQbXmlElement* top = Top();
  if (top == root_ && qb::EqualsNoCaseAscii(scanner_.TokenText(), "VERSION")) versionElement_ = made;
  if (top) {
    made->SetParentLink(top);  // now, while the child is at hand; the parent lists it at its end
    open_.push_back(std::move(element));
  } else {
    orphans_.push_back(std::move(element));
    ids_.GiveUp();
  }
  Frame& frame = stack_.emplace_back();  // filled in place: a whole frame built aside costs a stall
  frame.element = made;
  frame.name = scanner_.TokenText();
  frame.firstChild = open_.size();
  ids_.Open(stack_.size() - 1, made->NameAtom());
  return true;
}

void TreeBuilder::EndTag() {
  if (!stack_.empty() && SameText(stack_.back().name, scanner_.TagName()))
    CloseTop();
  else
    Report(qb::Format("Unexpected tag: /%s !", std::string(scanner_.TokenText()).c_str()));
}

bool TreeBuilder::AttributeName() {
  TQbAtom name = atoms_.Of(scanner_.TokenText());
  TQbTokenType next;
  do {
    next = scanner_.Next();
  } while (next == TQbTokenType::Nothing);
  if (next == TQbTokenType::AttributeValue) {
    SetAttribute(name, scanner_.TokenText());
    return true;
  }
  Report("Value expected !");  // the token that came instead is dropped
  return next != TQbTokenType::EndOfInput;
}

}  // namespace

TQbLenexReaderDefault::TQbLenexReaderDefault() : TQbLenexReader(std::string()) {}

TQbLenexReaderDefault::TQbLenexReaderDefault(const std::string& file) : TQbLenexReader(file) {}

TQbLenexReaderDefault::~TQbLenexReaderDefault() = default;

std::unique_ptr<TQbLenexReaderDefault> TQbLenexReaderDefault::FromText(std::string text) {
  std::unique_ptr<TQbLenexReaderDefault> reader(new TQbLenexReaderDefault());
  reader->input_ = std::move(text);
  return reader;
}

bool TQbLenexReaderDefault::LoadInput() {
  if (input_) return true;
  source_ = std::make_unique<TQbLenexSourceFile>(file_);
  for (const auto& e : source_->Errors()) errors_.push_back(e);
  if (source_->FileToRead().empty()) return false;
  mapped_ = std::make_unique<TQbMappedInput>();
  if (!mapped_->Open(source_->FileToRead())) {
    errors_.push_back("Can not open file !");
    return false;
  }
  return true;
}

bool TQbLenexReaderDefault::Read() {
  if (!LoadInput()) return false;
  std::string_view text = input_ ? std::string_view(*input_) : mapped_->Text();

  TQbLenexScanner scanner(text, [&](const std::string& message) {
    errors_.push_back(qb::Format("Line %d: %s", scanner.MessageLine(), message.c_str()));
  });
  // The tree lives in an arena of its own; this reader lets go of it when done.
  TQbXmlArena* arena = TQbXmlArena::Create();
  struct ArenaHold {
    TQbXmlArena* arena;
    ~ArenaHold() { arena->Release(); }
  } hold{arena};
  TQbXmlArena::TUse use(arena);
  static const TQbAtom kLenex = AtomOf("LENEX");
  root_ = NewXmlElementIn(*arena, kLenex);
  auto* root = static_cast<TQbXmlElement*>(root_.get());

  // Text, comments, instructions and declarations may stand before the first tag.
  TQbTokenType token;
  do {
    token = scanner.Next();
  } while (token == TQbTokenType::Nothing || token == TQbTokenType::Text || token == TQbTokenType::Comment ||
           token == TQbTokenType::Instruction || token == TQbTokenType::Declaration);

  bool versionOne = false;
  if (token == TQbTokenType::StartTag && scanner.TokenText() == "LENEX") {
    Progress().SetTotal(static_cast<std::int64_t>(text.size()));
    TreeBuilder builder(scanner, root, arena, errors_, mapped_.get(), Progress());
    versionOne = builder.ReadBody();
    idsKnownClean_ = builder.IdReferencesKnownClean();
  }

  encodingFound_ = scanner.EncodingCode();
  if (versionOne) {
    version_ = 1;
  } else {
    static const TQbAtom kVersion = AtomOf("version");
    double v = std::nearbyint(ReadFloat(root_->AttributeView(kVersion)));  // halves to even
    int rounded = v >= INT_MAX ? INT_MAX : v <= INT_MIN ? INT_MIN : static_cast<int>(v);
    version_ = rounded == 0 ? 2 : rounded;
  }
  mapped_.reset();
  return true;
}

}  // namespace lnx
