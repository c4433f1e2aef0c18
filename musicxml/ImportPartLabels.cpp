// The labels the part chooser offers for the parts of a file.
#include <map>

#include <wx/xml/xml.h>

#include "musicxml/CatalogueMessage.h"
#include "musicxml/MusicXMLCommon.h"
#include "musicxml/MusicXMLImporter.h"
#include "app/XmlText.h"

// Makes two passes over the root's children: the first maps part ids to names, the second makes
// one label per `part` element, in file order. A name listed for an id without a `part` therefore
// gives no label.
std::vector<wxString> MusicXMLImporter::GetPartLabels() const
{
    std::vector<wxString> labels;
    if (m_partCount == 0)
        return labels;
    const wxXmlNode* root = m_document->GetRoot();
    // The part list names each part by its id.
    std::map<wxString, wxString> names;
    for (const wxXmlNode* child = root->GetChildren(); child; child = child->GetNext()) {
        if (CodeOf(child) != MXL_PART_LIST)
            continue;
        for (const wxXmlNode* part = child->GetChildren(); part; part = part->GetNext()) {
            if (CodeOf(part) != MXL_SCORE_PART)
                continue;
            for (const wxXmlNode* field = part->GetChildren(); field; field = field->GetNext())
                if (CodeOf(field) == MXL_PART_NAME)
                    names[part->GetAttribute("id")] = ElementText(field).Strip(wxString::both);
        }
    }
    for (const wxXmlNode* child = root->GetChildren(); child; child = child->GetNext()) {
        if (CodeOf(child) != MXL_PART)
            continue;
        const auto named = names.find(child->GetAttribute("id"));
        // The number is the label's 1-based place: with two labels made, the next part is 3.
        const wxString number = wxString::Format("%zu", labels.size() + 1);
        // Names were stripped on reading, so one of spaces alone counts as unnamed here.
        if (named != names.end() && !named->second.empty())
            labels.push_back(CatalogueMessage("ChoosePartDlg", "NamedPart", {number, named->second}));
        else
            labels.push_back(CatalogueMessage("ChoosePartDlg", "UnnamedPart", {number}));
    }
    return labels;
}
