/*
 * Maps element names to their places in a fixed table and back, and builds wxXmlNode trees from
 * those places. The constructor fills both directions of the table, which the writing methods then
 * read; StampOf uses none of it.
 */
#include "render/SettingsXml.h"

#include <filesystem>
#include <system_error>

#include <wx/xml/xml.h>

namespace {
const char* const kSchemaInstance = "http://www.w3.org/2001/XMLSchema-instance";
}

SettingsXml::SettingsXml(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        // A name listed twice keeps its last index here, though both places stay in m_names.
        m_indices[name] = static_cast<int>(m_names.size());
        m_names.emplace_back(name);
    }
}

int SettingsXml::IndexOf(const wxString& name) const
{
    const auto found = m_indices.find(name);
    return found == m_indices.end() ? 0 : found->second;
}

wxXmlNode* SettingsXml::NewRoot(int index) const
{
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, NameOf(index));
    root->AddAttribute("xmlns:xsi", kSchemaInstance);
    return root;
}

wxXmlNode* SettingsXml::Append(wxXmlNode* parent, int index, const wxString& content) const
{
    auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, NameOf(index));
    if (!content.empty())
        element->AddChild(new wxXmlNode(wxXML_TEXT_NODE, "text", content));
    // The parent owns the element from here on; callers must not delete the returned pointer.
    parent->AddChild(element);
    return element;
}

SettingsXml::Stamp SettingsXml::StampOf(const wxString& fileName)
{
    namespace fs = std::filesystem;
    Stamp stamp;
    std::error_code error;
    const fs::path path(fileName.utf8_string());
    // A missing file or a folder gives the default stamp.
    if (!fs::is_regular_file(path, error))
        return stamp;
    stamp.exists = true;
    stamp.size = fs::file_size(path, error);
    stamp.modified = fs::last_write_time(path, error).time_since_epoch().count();
    return stamp;
}
