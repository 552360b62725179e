#pragma once

#include <windows.h>

#include <msxml.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/handles.h"

namespace lumora {

/// An element, copied out of MSXML so that it belongs to no thread and outlives COM.
struct XmlElement {
    std::wstring name;
    std::wstring text;
    std::vector<XmlElement> children;

    /// The first child of that name, or null.
    const XmlElement* Child(std::wstring_view childName) const;
};

/// An MSXML document. The calling thread must have initialised COM.
class XmlDocument {
public:
    /// Nothing if MSXML cannot be had.
    static std::optional<XmlDocument> Create();

    /// False if the file is missing or malformed; FailureReason says why.
    bool Load(const std::string& path);
    std::wstring FailureReason() const;

    /// The root and `depth` levels of elements below it. Only the lowest level has its text.
    XmlElement Root(int depth) const;

private:
    ComPtr<IXMLDOMDocument> m_document;
};

}  // namespace lumora
