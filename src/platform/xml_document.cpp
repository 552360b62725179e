#include "platform/xml_document.h"

#include <oleauto.h>

#include <algorithm>

#include "platform/text.h"

namespace lumora {
namespace {

constexpr GUID kDocumentClass = {0x2933BF90, 0x7B36, 0x11D2, {0xB2, 0x0E, 0, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};
constexpr GUID kDocumentInterface = {
    0x2933BF81, 0x7B36, 0x11D2, {0xB2, 0x0E, 0, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

using ComText = Owned<BSTR, SysFreeString>;

template <typename Interface>
std::wstring TextProperty(Interface& object, HRESULT (STDMETHODCALLTYPE Interface::*get)(BSTR*)) {
    ComText text;
    (object.*get)(Out(text));
    return text ? text.get() : L"";
}

XmlElement CopyElement(IXMLDOMNode& node, int depth) {
    XmlElement element;
    element.name = TextProperty(node, &IXMLDOMNode::get_nodeName);
    if (depth == 0) {
        element.text = TextProperty(node, &IXMLDOMNode::get_text);
        return element;
    }

    ComPtr<IXMLDOMNode> child;
    for (node.get_firstChild(Out(child)); child; child->get_nextSibling(Out(child))) {
        DOMNodeType type = NODE_INVALID;
        child->get_nodeType(&type);
        if (type == NODE_ELEMENT) element.children.push_back(CopyElement(*child, depth - 1));
    }
    return element;
}

}  // namespace

const XmlElement* XmlElement::Child(std::wstring_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

std::optional<XmlDocument> XmlDocument::Create() {
    ComPtr<IUnknown> object;
    CoCreateInstance(kDocumentClass, nullptr, CLSCTX_ALL, IID_IUnknown, Out(object).Untyped());
    if (!object || FAILED(OleRun(object.get()))) return std::nullopt;

    XmlDocument xml;
    object->QueryInterface(kDocumentInterface, Out(xml.m_document).Untyped());
    if (!xml.m_document || FAILED(xml.m_document->put_async(VARIANT_FALSE))) return std::nullopt;
    return xml;
}

bool XmlDocument::Load(const std::string& path) {
    const ComText widePath(SysAllocString(Widen(path).c_str()));
    VARIANT source = {};
    V_VT(&source) = VT_BSTR;
    V_BSTR(&source) = widePath.get();
    VARIANT_BOOL loaded = VARIANT_FALSE;
    return widePath && SUCCEEDED(m_document->load(source, &loaded)) && loaded;
}

std::wstring XmlDocument::FailureReason() const {
    ComPtr<IXMLDOMParseError> error;
    m_document->get_parseError(Out(error));
    return error ? TextProperty(*error, &IXMLDOMParseError::get_reason) : L"";
}

XmlElement XmlDocument::Root(int depth) const {
    ComPtr<IXMLDOMElement> root;
    m_document->get_documentElement(Out(root));
    return root ? CopyElement(*root, depth) : XmlElement{};
}

}  // namespace lumora
