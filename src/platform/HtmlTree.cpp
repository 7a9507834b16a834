#include "HtmlTree.h"

#include "HtmlWriter.h"

#include <libxml/HTMLtree.h>
#include <libxml/SAX2.h>
#include <libxml/xmlerror.h>

#include <cstring>

namespace htmltree {
namespace {

constexpr int kParseOptions = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET |
                              HTML_PARSE_IGNORE_ENC | HTML_PARSE_NODEFDTD;

void ignoreGenericError(void*, const char*, ...) {}
void ignoreStructuredError(void*, xmlErrorPtr) {}

// Pages are the program's own and the user's; libxml2's complaints about
// their markup are of no use on the console.
void silenceLibxml() {
  static const bool done = [] {
    xmlSetGenericErrorFunc(nullptr, ignoreGenericError);
    xmlSetStructuredErrorFunc(nullptr, ignoreStructuredError);
    return true;
  }();
  (void)done;
}

const xmlChar* xml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

// Makes an element as the parser's own handler does, then gives it the
// name the parser read: the handler keeps only what follows a prefix
// ("<x:script>" becomes a "script", "<x:0>" a "0"), but the parser itself
// went by the whole name ("x:script" holds markup, not text), and the page
// written out must read back as it was read.
void startElementWithWholeName(void* context, const xmlChar* name, const xmlChar** attributes) {
  auto* parser = static_cast<htmlParserCtxtPtr>(context);
  const xmlNode* parent = parser->node;
  xmlSAX2StartElement(context, name, attributes);
  if (parser->node != nullptr && parser->node != parent && xmlStrchr(name, ':') != nullptr)
    xmlNodeSetName(parser->node, name);
}

struct ParserDeleter {
  void operator()(htmlParserCtxtPtr parser) const { htmlFreeParserCtxt(parser); }
};

DocPtr parseUtf8(const QByteArray& utf8) {
  silenceLibxml();
  const std::unique_ptr<htmlParserCtxt, ParserDeleter> parser(htmlNewParserCtxt());
  if (!parser) return nullptr;
  parser->sax->startElement = startElementWithWholeName;
  return DocPtr(htmlCtxtReadMemory(parser.get(), utf8.constData(), static_cast<int>(utf8.size()), nullptr, "UTF-8",
                                   kParseOptions));
}

xmlNode* childElement(xmlNode* parent, const char* name) {
  for (xmlNode* child = parent ? parent->children : nullptr; child != nullptr; child = child->next) {
    if (isElement(child, name)) return child;
  }
  return nullptr;
}

// Gives the page an <html> root and a <body>, whatever the parser made.
void ensureBody(xmlDoc* doc) {
  xmlNode* root = xmlDocGetRootElement(doc);
  if (root == nullptr || !isElement(root, "html")) {
    xmlNode* html = xmlNewDocNode(doc, nullptr, xml("html"), nullptr);
    if (root != nullptr) {
      xmlReplaceNode(root, html);
      xmlAddChild(html, root);
    } else {
      xmlDocSetRootElement(doc, html);
    }
    root = html;
  }
  if (childElement(root, "body") == nullptr) xmlNewChild(root, nullptr, xml("body"), nullptr);
}

// How deep in a page an element may lie: the parser stops reading a page
// (and drops the rest of it) past 256 open elements.
constexpr int kDeepest = 240;

// The number of elements from the page's root down to `node`, itself
// included.
int depthOf(const xmlNode* node) {
  int depth = 0;
  for (; node != nullptr; node = node->parent) depth += node->type == XML_ELEMENT_NODE ? 1 : 0;
  return depth;
}

// Copies the nodes the fragment's parse produced into `target`, leaving out
// its head, so that the page written out reads back as it is. An html or
// body element gives only its content, wherever it lies: markup after a
// stray "</body>" lands beside the body, and a misplaced "<body>" may be
// kept inside another element (a page has one of each). So does an element
// that would lie deeper than kDeepest: a fragment the parser could read may
// still be too deep once inside the page. `room`: how many levels of
// elements may still be made under `target`.
void copyChildren(xmlNode* from, xmlDoc* doc, xmlNode* target, int room) {
  for (xmlNode* child = from->children; child != nullptr; child = child->next) {
    const bool element = child->type == XML_ELEMENT_NODE;
    if (isElement(child, "head")) continue;
    if (isElement(child, "html") || isElement(child, "body") || (element && room <= 0)) {
      copyChildren(child, doc, target, room);
      continue;
    }
    // The node and its attributes; its children one by one.
    xmlNode* copy = xmlDocCopyNode(child, doc, 2);
    if (copy == nullptr) continue;
    if (xmlAddChild(target, copy) == nullptr) {
      xmlFreeNode(copy);
      continue;
    }
    if (element) copyChildren(child, doc, copy, room - 1);
  }
}

}  // namespace

DocPtr parseDocument(const QString& html) {
  DocPtr doc = parseUtf8(html.toUtf8());
  if (!doc) doc.reset(htmlNewDocNoDtD(nullptr, nullptr));
  ensureBody(doc.get());
  return doc;
}

xmlNode* body(xmlDoc* doc) { return childElement(xmlDocGetRootElement(doc), "body"); }

xmlNode* findById(xmlDoc* doc, QStringView id) {
  const QByteArray wanted = id.toUtf8();
  xmlNode* node = xmlDocGetRootElement(doc);
  while (node != nullptr) {
    if (node->type == XML_ELEMENT_NODE) {
      xmlChar* value = xmlGetNoNsProp(node, xml("id"));
      const bool match = value != nullptr && wanted == reinterpret_cast<const char*>(value);
      xmlFree(value);
      if (match) return node;
      if (node->children != nullptr) {
        node = node->children;
        continue;
      }
    }
    while (node != nullptr && node->next == nullptr) node = node->parent;
    if (node != nullptr) node = node->next;
  }
  return nullptr;
}

QString serializeDocument(xmlDoc* doc) { return htmlwriter::document(doc); }

QString serializeChildren(xmlDoc*, xmlNode* element) {
  QString out;
  for (const xmlNode* child = element->children; child != nullptr; child = child->next) htmlwriter::write(child, out);
  return out;
}

void replaceChildren(xmlDoc* doc, xmlNode* element, const QString& fragment) {
  while (element->children != nullptr) {
    xmlNode* child = element->children;
    xmlUnlinkNode(child);
    xmlFreeNode(child);
  }
  if (fragment.isEmpty()) return;
  const DocPtr parsed = parseUtf8(QByteArrayLiteral("<html><body>") + fragment.toUtf8());
  if (parsed) copyChildren(reinterpret_cast<xmlNode*>(parsed.get()), doc, element, kDeepest - depthOf(element));
}

QString attribute(const xmlNode* element, const char* name) {
  xmlChar* value = xmlGetNoNsProp(element, xml(name));
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

void setAttribute(xmlNode* element, const char* name, const QString& value) {
  xmlSetProp(element, xml(name), reinterpret_cast<const xmlChar*>(value.toUtf8().constData()));
}

QList<std::pair<QString, QString>> attributes(const xmlNode* element) {
  QList<std::pair<QString, QString>> list;
  for (const xmlAttr* attr = element->properties; attr != nullptr; attr = attr->next) {
    xmlChar* value = xmlNodeListGetString(element->doc, attr->children, 1);
    list.emplace_back(QString::fromUtf8(reinterpret_cast<const char*>(attr->name)),
                      QString::fromUtf8(reinterpret_cast<const char*>(value)));
    xmlFree(value);
  }
  return list;
}

QString content(const xmlNode* node) { return QString::fromUtf8(reinterpret_cast<const char*>(node->content)); }

void setContent(xmlNode* node, const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  xmlNodeSetContentLen(node, reinterpret_cast<const xmlChar*>(utf8.constData()), static_cast<int>(utf8.size()));
}

bool isElement(const xmlNode* node, const char* name) {
  return node != nullptr && node->type == XML_ELEMENT_NODE &&
         std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

}  // namespace htmltree
