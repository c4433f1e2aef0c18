/*
 * Runs one import from file to score and turns each failure into a message: the importer opens the
 * file, the part number is checked, part and staff are chosen before Import, and the report is
 * read after it.
 */
#include "musicxml/ImportPart.h"

#include <algorithm>
#include <climits>

#include "musicxml/MusicXMLImporter.h"

bool ImportPartOf(const wxString& fileName, unsigned long part, unsigned long staff, wxString& message,
                  wxString& leftOut, wxString* staffMillimetres)
{
    MusicXMLImporter importer(fileName);
    if (importer.GetError().Failed()) {
        message = DescribeImportError(importer.GetError(), fileName);
        return false;
    }
    if (part > importer.GetPartCount()) {
        MusicXMLImportError missing;
        missing.kind = ImportFailure::PartMissing;
        missing.name = wxString::Format("%u", importer.GetPartCount());
        missing.value = wxString::Format("%lu", part);
        message = DescribeImportError(missing, fileName);
        return false;
    }
    // Part 0 leaves the importer's own choice in place; other numbers were checked against the
    // part count above.
    if (part != 0)
        importer.SetPart(static_cast<unsigned>(part));
    // Clamping stops a huge number from wrapping to a valid staff: with a 64-bit long, 4294967297
    // would become 1.
    importer.SetStaff(static_cast<unsigned>(std::min<unsigned long>(staff, UINT_MAX)));
    if (!importer.Import()) {
        message = DescribeImportError(importer.GetError(), fileName);
        return false;
    }
    leftOut = DescribeImportReport(importer.GetReport());
    if (staffMillimetres)
        *staffMillimetres = importer.GetStaffMillimetres();
    return true;
}
