/*
 * Turns the record of a failed import into the sentence shown to the user. The kind of failure is
 * first mapped to a fixed text key, which then selects the message in the catalogue, while the
 * file name and the record's own fields fill its placeholders. Without a failure there is no key,
 * and the result is an empty string. No state is kept between calls.
 */
#include "musicxml/MusicXMLImportError.h"

#include "app/FileNames.h"
#include "musicxml/CatalogueMessage.h"

namespace {

// The strings are keys of the catalogue, so changing one means changing the catalogue with it. The
// switch has no default, which lets a compiler that checks enum switches point out a new kind
// without a key; None ends in the null pointer.
const char* KeyOf(ImportFailure kind)
{
    switch (kind) {
    case ImportFailure::NotReadable: return "NotReadable";
    case ImportFailure::NotRegular: return "NotRegular";
    case ImportFailure::Empty: return "Empty";
    case ImportFailure::TooLarge: return "TooLarge";
    case ImportFailure::NotXml: return "NotXml";
    case ImportFailure::TooDeep: return "TooDeep";
    case ImportFailure::Entities: return "Entities";
    case ImportFailure::TooManyAttributes: return "TooManyAttributes";
    case ImportFailure::MarkupTooLong: return "MarkupTooLong";
    case ImportFailure::TooManyNames: return "TooManyNames";
    case ImportFailure::WrongRoot: return "WrongRoot";
    case ImportFailure::Timewise: return "Timewise";
    case ImportFailure::NoPart: return "NoPart";
    case ImportFailure::BadValue: return "BadValue";
    case ImportFailure::BadAttribute: return "BadAttribute";
    case ImportFailure::PartMissing: return "PartMissing";
    case ImportFailure::NotScore: return "NotScore";
    case ImportFailure::NotMxl: return "NotMxl";
    case ImportFailure::MxlMissingScore: return "MxlMissingScore";
    case ImportFailure::MxlDamaged: return "MxlDamaged";
    case ImportFailure::MxlTooLarge: return "MxlTooLarge";
    case ImportFailure::MxlBadContainer: return "MxlBadContainer";
    case ImportFailure::MxlEncrypted: return "MxlEncrypted";
    case ImportFailure::MxlCompression: return "MxlCompression";
    case ImportFailure::MxlEntryNotScore: return "MxlEntryNotScore";
    case ImportFailure::MxlEntryNotXml: return "MxlEntryNotXml";
    case ImportFailure::StaffMissing: return "StaffMissing";
    case ImportFailure::Unusable: return "Unusable";
    case ImportFailure::FractionalDuration: return "FractionalDuration";
    case ImportFailure::DurationTooLong: return "DurationTooLong";
    case ImportFailure::DivisionsTooFine: return "DivisionsTooFine";
    case ImportFailure::DivisionsCombined: return "DivisionsCombined";
    case ImportFailure::MxlEntryLink: return "MxlEntryLink";
    case ImportFailure::None: break;
    }
    return nullptr;
}

} // namespace

wxString DescribeImportError(const MusicXMLImportError& error, const wxString& fileName)
{
    const char* key = KeyOf(error.kind);
    if (!key)
        return wxString();
    // "holds 1 part", "has 1 staff": a count of one has a message of its own.
    const bool one = (error.kind == ImportFailure::PartMissing || error.kind == ImportFailure::StaffMissing) &&
                     error.name == "1";
    // The name holds the count as text. PartMissing with "1" leads to the key "PartMissingOne",
    // and with "3" to plain "PartMissing".
    const wxString chosen = one ? wxString(key) + "One" : wxString(key);
    // The order of the list is the numbering of the placeholders, %1 to %4. An unknown line
    // arrives as the text "0".
    return CatalogueMessage("MusicXMLImporter", chosen,
                            {ShownFileName(fileName), error.name, error.value, wxString::Format("%ld", error.line)});
}
