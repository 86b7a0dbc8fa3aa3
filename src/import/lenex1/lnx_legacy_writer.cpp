/*
 * Turns a legacy tree into old LENEX text and stores it. WriteTo walks the tree depth first: each
 * data element becomes one line, and each object becomes a start line, its children and an end
 * line. LenexFileText puts the declaration first and joins the lines. WriteLenexFile writes that
 * text as a plain .lef, or as the only entry of a ZIP container that two modes scramble
 * afterwards.
 */
#include "import/lenex1/lnx_legacy_writer.h"

#include <filesystem>

#include "base/qb_strings.h"
#include "base/temp_files.h"
#include "lenex/container/crypted_zip_reader.h"
#include "lenex/container/zip_writer.h"
#include "lenex/qb_xml_writer.h"

namespace legacy {

namespace {

// The tree's text is UTF-8, so that is the encoding the file declares.
constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
// Every line ends with CR LF, the last one included.
constexpr char kLineEnd[] = "\r\n";

bool IsPruned(const TLnxAbstractElement& node) {
  const auto* data = dynamic_cast<const TLnxDataElement*>(&node);
  // Objects are never pruned, even when they have no children.
  return data && (data->Text().empty() || data->Text() == "0");
}

// `name="value"` pairs; an object's id stands in its "id" attribute (none for id 0).
std::string AttributeText(const TLnxAbstractElement& node) {
  const auto* object = dynamic_cast<const TLnxObject*>(&node);
  // The object's Id() decides the id written. It replaces a stored id attribute in that
  // attribute's place, or is added last; id 0 writes no id even when an id attribute is stored.
  std::string id = object && object->Id() != 0 ? std::to_string(object->Id()) : std::string();
  std::string text;
  auto add = [&](TLnxAttribute attribute, const std::string& value) {
    text += qb::Format("%s=\"%s\" ", std::string(AttributeName(attribute)).c_str(), lnx::EscapeXmlValue(value).c_str());
  };
  bool idWritten = false;
  for (size_t i = 0; i < node.AttributeNumbers().size(); ++i) {
    TLnxAttribute attribute = node.AttributeNumbers()[i];
    if (object && attribute == kAttrId) {
      if (!id.empty()) add(kAttrId, id);
      idWritten = true;
    } else {
      add(attribute, node.AttributeValues()[i]);
    }
  }
  if (!idWritten && !id.empty()) add(kAttrId, id);
  // Trim removes the blank left after the last pair.
  return qb::Trim(text);
}

std::string StartTag(const TLnxAbstractElement& node) {
  std::string name(KindName(node.Kind()));
  std::string attributes = AttributeText(node);
  return attributes.empty() ? "<" + name + ">" : "<" + name + " " + attributes + ">";
}

std::string EndTag(const TLnxAbstractElement& node) { return "</" + std::string(KindName(node.Kind())) + ">"; }

// Mode 1, mode 3 and any unknown mode get .lxf.
std::string ContainerExtension(int mode) {
  switch (mode) {
    case kScrambledSnf:
      return ".snf";
    case kZippedLxb:
      return ".lxb";
    default:
      return ".lxf";
  }
}

}  // namespace

void WriteTo(const TLnxAbstractElement& node, std::vector<std::string>& lines, const std::string& indent) {
  if (const auto* data = dynamic_cast<const TLnxDataElement*>(&node)) {
    lines.push_back(indent + StartTag(node) + lnx::EscapeXmlValue(data->Text()) + EndTag(node));
    return;
  }
  lines.push_back(indent + StartTag(node));
  for (const TLnxNodePtr& child : static_cast<const TLnxAbstractObject&>(node).Children())
    if (!IsPruned(*child)) WriteTo(*child, lines, indent + " ");
  lines.push_back(indent + EndTag(node));
}

std::string LenexFileText(const TLnxObject& root) {
  std::vector<std::string> lines{kDeclaration};
  WriteTo(root, lines, "");
  std::string text;
  for (const std::string& line : lines) text += line + kLineEnd;
  return text;
}

std::string WriteLenexFile(const TLnxObject& root, const std::string& fileName, int containerMode, std::string* error) {
  std::filesystem::path plain(fileName);
  // The .lef name is worked out in every mode: mode 0 writes to it, and the other modes name the
  // ZIP entry after it.
  plain.replace_extension(".lef");
  std::string text = LenexFileText(root);
  if (containerMode == kPlainLef) {
    if (qb::WriteWholeFile(plain.string(), text)) return plain.string();
    if (error) *error = "Can not write file !";
    return {};
  }
  std::filesystem::path container(fileName);
  container.replace_extension(ContainerExtension(containerMode));
  // Blanks are removed from the entry name, so "my meet.lef" becomes "mymeet.lef".
  std::string entry = qb::ReplaceAll(plain.filename().string(), " ", "");
  if (!lnx::WriteZipWithOneEntry(container.string(), entry, text, error)) return {};
  bool scramble = containerMode == kScrambledSnf || containerMode == kScrambledLxf;
  if (scramble && !lnx::ScrambleFileInPlace(container.string(), error)) return {};
  return container.string();
}

}  // namespace legacy
