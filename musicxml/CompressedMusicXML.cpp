#include "musicxml/CompressedMusicXML.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>

#include "app/LanguageManager.h"
#include "musicxml/CatalogueMessage.h"
#include "app/XmlTree.h"
#include "musicxml/MusicXMLCommon.h"
#include "musicxml/MusicXMLValues.h"
#include "musicxml/XmlFileSave.h"
#include "musicxml/XmlOutTree.h"

namespace {

const char kContainerPath[] = "META-INF/container.xml";
const char kMimeType[] = "application/vnd.recordare.musicxml";
const char kScoreMediaType[] = "application/vnd.recordare.musicxml+xml";
const wxString kMediaType = "media-type";
// A container is a few lines; one this large is not a container.
constexpr long long MAX_CONTAINER_BYTES = 64 * 1024;
constexpr int MAX_CONTAINER_NESTING = 16;
// Archives of more entries than this are not scores.
constexpr std::size_t MAX_ENTRIES = 10000;
// The zip method number of LZMA (the toolkit names only the older ones).
constexpr int kLzmaMethod = 14;

bool StartsWith(const char* data, std::size_t size, const char* prefix, std::size_t length)
{
    return size >= length && std::memcmp(data, prefix, length) == 0;
}

bool Fail(MusicXMLImportError& error, ImportFailure kind, const wxString& name = wxString(),
          const wxString& value = wxString())
{
    error.kind = kind;
    error.name = name;
    error.value = value;
    error.line = 0;
    return false;
}

enum class ReadResult { Ok, TooLarge, Damaged };

std::uint32_t Little(const char* at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(at[i]);
    return value;
}

// The internal names of the entries that are symbolic links, as Unix zip
// tools store one: its file type in the high half of the external
// attributes of its central directory record (which the toolkit's reader
// turns into a plain file's), its bytes the path it points to. Nothing is
// ever unpacked onto the disk here, so a link is never followed; it is
// refused, saying where it points.
std::vector<wxString> LinkNames(const char* data, std::size_t size)
{
    std::vector<wxString> links;
    const std::size_t record = 22;
    std::size_t end = std::string::npos;
    for (std::size_t at = size >= record ? size - record + 1 : 0; at-- > 0 && size - at <= record + 0xFFFF;)
        if (std::memcmp(data + at, "PK\x05\x06", 4) == 0) {
            end = at;
            break;
        }
    if (end == std::string::npos)
        return links;
    const std::size_t entries = Little(data + end + 10, 2);
    std::size_t at = Little(data + end + 16, 4);
    for (std::size_t i = 0; i < entries && i < MAX_ENTRIES; ++i) {
        if (at + 46 > size || std::memcmp(data + at, "PK\x01\x02", 4) != 0)
            break;
        const std::size_t nameLength = Little(data + at + 28, 2);
        const std::size_t next = at + 46 + nameLength + Little(data + at + 30, 2) + Little(data + at + 32, 2);
        if (next > size)
            break;
        const int system = static_cast<unsigned char>(data[at + 5]);
        const std::uint32_t type = (Little(data + at + 38, 4) >> 16) & 0170000;
        if (system == wxZIP_SYSTEM_UNIX && type == 0120000) {
            const std::string name(data + at + 46, nameLength);
            links.push_back(wxZipEntry::GetInternalName(wxString::FromUTF8(name.data(), name.size())));
        }
        at = next;
    }
    return links;
}

// Reads the open entry whole, stopping as soon as it passes `limit` bytes
// (the sizes an archive states are not trusted).
ReadResult ReadEntry(wxZipInputStream& zip, long long limit, std::string& out)
{
    out.clear();
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        zip.Read(buffer.data(), buffer.size());
        const std::size_t count = zip.LastRead();
        if (static_cast<long long>(out.size() + count) > limit)
            return ReadResult::TooLarge;
        out.append(buffer.data(), count);
        if (count == 0 || zip.Eof())
            break;
        if (!zip.IsOk())
            return ReadResult::Damaged;
    }
    const wxStreamError state = zip.GetLastError();
    return state == wxSTREAM_NO_ERROR || state == wxSTREAM_EOF ? ReadResult::Ok : ReadResult::Damaged;
}

// The score's path named by the container's first `rootfile`; empty, with
// the rule the container breaks in `broken` (in words), when it names none.
wxString RootFilePath(const std::string& container, wxString& broken)
{
    XmlDocument document;
    XmlParseError parse;
    if (!ParseXml(container.data(), container.size(), MAX_CONTAINER_NESTING, document, parse) || !document.GetRoot()) {
        switch (parse.kind) {
        case XmlParseFailure::TooDeep:
            broken = CatalogueMessage("MusicXMLImporter", "ContainerTooDeep",
                                      {wxString::Format("%d", MAX_CONTAINER_NESTING)});
            break;
        case XmlParseFailure::Entities: broken = CatalogueMessage("MusicXMLImporter", "ContainerEntities", {}); break;
        default:
            broken = CatalogueMessage("MusicXMLImporter", "ContainerNotXml",
                                      {parse.reason, wxString::Format("%ld", static_cast<long>(parse.line))});
            break;
        }
        return wxString();
    }
    const MusicXMLCommon* vocabulary = MusicXMLCommon::GetInstance();
    const auto is = [vocabulary](const wxXmlNode* node, int code) {
        return node->GetType() == wxXML_ELEMENT_NODE && vocabulary->CodeOf(node->GetName()) == code;
    };
    if (!is(document.GetRoot(), MXL_CONTAINER)) {
        broken = CatalogueMessage("MusicXMLImporter", "ContainerRoot", {document.GetRoot()->GetName()});
        return wxString();
    }
    for (const wxXmlNode* files = document.GetRoot()->GetChildren(); files; files = files->GetNext()) {
        if (!is(files, MXL_ROOTFILES))
            continue;
        for (const wxXmlNode* file = files->GetChildren(); file; file = file->GetNext())
            if (is(file, MXL_ROOTFILE) && !file->GetAttribute(MusicXMLAttr::FullPath, wxString()).empty())
                return file->GetAttribute(MusicXMLAttr::FullPath, wxString());
    }
    broken = CatalogueMessage("MusicXMLImporter", "ContainerNoScore", {});
    return wxString();
}

// An archive whose comment runs to the end of what a zip comment may be is
// not found by the toolkit's reader, though other readers take it: the same
// bytes with the comment left off, or false when the archive has no
// comment to leave off.
bool WithoutComment(const char* data, std::size_t size, std::string& copy)
{
    const std::size_t record = 22; // the end record without its comment
    if (size < record)
        return false;
    const std::size_t earliest = size > record + 0xFFFF ? size - record - 0xFFFF : 0;
    for (std::size_t at = size - record + 1; at-- > earliest;) {
        if (std::memcmp(data + at, "PK\x05\x06", 4) != 0)
            continue;
        const std::size_t comment = static_cast<unsigned char>(data[at + 20]) |
                                    static_cast<std::size_t>(static_cast<unsigned char>(data[at + 21])) << 8;
        if (comment == 0 || at + record + comment != size)
            continue;
        copy.assign(data, at + record);
        copy[at + 20] = copy[at + 21] = '\0';
        return true;
    }
    return false;
}

// Collects what is written in one growing string.
class StringOutputStream : public wxOutputStream {
public:
    const std::string& Text() const { return m_text; }

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        m_text.append(static_cast<const char*>(buffer), size);
        return size;
    }
    wxFileOffset OnSysTell() const override { return static_cast<wxFileOffset>(m_text.size()); }

private:
    std::string m_text;
};

// The container naming the score, its elements named through the
// vocabulary like every element written.
std::string ContainerText(const wxString& scorePath)
{
    const MusicXMLCommon* vocabulary = MusicXMLCommon::GetInstance();
    std::string names[3];
    const int codes[3] = {MXL_CONTAINER, MXL_ROOTFILES, MXL_ROOTFILE};
    for (int i = 0; i < 3; ++i)
        AppendUtf8(vocabulary->NameOf(codes[i]), names[i]);
    XmlOutTree tree;
    XmlOutElement* root = tree.NewElement(&names[0]);
    tree.SetRoot(root);
    XmlOutElement* files = tree.NewElement(&names[1]);
    root->Append(files);
    XmlOutElement* file = tree.NewElement(&names[2]);
    files->Append(file);
    file->AddAttribute(MusicXMLAttr::FullPath, scorePath);
    file->AddAttribute(kMediaType, kScoreMediaType);
    std::string text;
    tree.Write(text);
    return text;
}

wxString Megabytes(long long bytes)
{
    return wxString::Format("%.1f", static_cast<double>(bytes) / (1024.0 * 1024.0));
}

} // namespace

bool LooksLikeZip(const char* data, std::size_t size)
{
    return StartsWith(data, size, "PK\x03\x04", 4) || StartsWith(data, size, "PK\x05\x06", 4);
}

bool LooksLikeXml(const char* data, std::size_t size)
{
    // UTF-16, with or without a byte-order mark: the parser decides.
    if (StartsWith(data, size, "\xFF\xFE", 2) || StartsWith(data, size, "\xFE\xFF", 2)
        || StartsWith(data, size, "<\0", 2) || StartsWith(data, size, "\0<", 2))
        return true;
    std::size_t at = StartsWith(data, size, "\xEF\xBB\xBF", 3) ? 3 : 0;
    while (at < size && (data[at] == ' ' || data[at] == '\t' || data[at] == '\r' || data[at] == '\n'))
        ++at;
    return at < size && data[at] == '<';
}

bool UnpackMusicXML(const char* data, std::size_t size, long long limit, std::string& score,
                    MusicXMLImportError& error, wxString* scorePath)
{
    wxLogNull quiet; // the error says what went wrong
    wxMemoryInputStream in(data, size);
    wxZipInputStream zip(in);
    std::vector<std::unique_ptr<wxZipEntry>> entries;
    while (wxZipEntry* entry = zip.GetNextEntry()) {
        entries.emplace_back(entry);
        if (entries.size() > MAX_ENTRIES)
            return Fail(error, ImportFailure::MxlDamaged);
    }
    if (entries.empty()) {
        std::string copy;
        if (WithoutComment(data, size, copy))
            return UnpackMusicXML(copy.data(), copy.size(), limit, score, error, scorePath);
        return Fail(error, ImportFailure::MxlDamaged);
    }
    const auto find = [&entries](const wxString& path) -> wxZipEntry* {
        const wxString wanted = wxZipEntry::GetInternalName(path);
        for (const auto& entry : entries)
            if (entry->GetInternalName() == wanted)
                return entry.get();
        return nullptr;
    };
    wxZipEntry* container = find(kContainerPath);
    if (!container)
        return Fail(error, ImportFailure::NotMxl);
    // What cannot be unpacked is said as it is, not as damage.
    const auto unpackable = [&error](const wxZipEntry& entry, const wxString& name) {
        if (entry.GetFlags() & wxZIP_ENCRYPTED)
            return Fail(error, ImportFailure::MxlEncrypted, name);
        const int method = entry.GetMethod();
        if (method == wxZIP_METHOD_STORE || method == wxZIP_METHOD_DEFLATE)
            return true;
        const wxString how = method == wxZIP_METHOD_BZIP2 ? wxString("bzip2")
                             : method == kLzmaMethod     ? wxString("LZMA")
                                                         : wxString::Format("zip method %d", method);
        return Fail(error, ImportFailure::MxlCompression, name, how);
    };
    if (!unpackable(*container, kContainerPath))
        return false;
    const std::vector<wxString> links = LinkNames(data, size);
    const auto isLink = [&links](const wxZipEntry& entry) {
        return std::find(links.begin(), links.end(), entry.GetInternalName()) != links.end();
    };
    if (isLink(*container))
        return Fail(error, ImportFailure::MxlBadContainer,
                    CatalogueMessage("MusicXMLImporter", "ContainerLink", {}));
    std::string containerText;
    if (!zip.OpenEntry(*container))
        return Fail(error, ImportFailure::MxlDamaged);
    switch (ReadEntry(zip, MAX_CONTAINER_BYTES, containerText)) {
    case ReadResult::Ok: break;
    case ReadResult::TooLarge:
        return Fail(error, ImportFailure::MxlBadContainer,
                    CatalogueMessage("MusicXMLImporter", "ContainerTooLarge",
                                     {wxString::Format("%lld", MAX_CONTAINER_BYTES / 1024)}));
    case ReadResult::Damaged: return Fail(error, ImportFailure::MxlDamaged);
    }
    wxString broken;
    const wxString path = RootFilePath(containerText, broken);
    if (path.empty())
        return Fail(error, ImportFailure::MxlBadContainer, broken);
    if (scorePath)
        *scorePath = path;
    wxZipEntry* entry = find(path);
    if (!entry || entry->IsDir())
        return Fail(error, ImportFailure::MxlMissingScore, path);
    if (!unpackable(*entry, path))
        return false;
    if (!zip.OpenEntry(*entry))
        return Fail(error, ImportFailure::MxlDamaged);
    switch (ReadEntry(zip, limit, score)) {
    case ReadResult::Ok:
        if (isLink(*entry)) {
            const wxString target = wxString::FromUTF8(score.data(), std::min<std::size_t>(score.size(), 1024));
            score.clear();
            return Fail(error, ImportFailure::MxlEntryLink, path, target);
        }
        // A PDF, an image, another archive put where the score should be.
        if (!LooksLikeXml(score.data(), score.size()))
            return Fail(error, ImportFailure::MxlEntryNotScore, path, DescribeFileKind(score.data(), score.size()));
        return true;
    case ReadResult::TooLarge: return Fail(error, ImportFailure::MxlTooLarge, path, Megabytes(limit));
    case ReadResult::Damaged: break;
    }
    return Fail(error, ImportFailure::MxlDamaged);
}

wxString DescribeFileKind(const char* data, std::size_t size)
{
    static const struct {
        const char* prefix;
        std::size_t length;
        const char* key;
    } kSignatures[] = {
        {"%PDF", 4, "Pdf"},          {"\x89PNG", 4, "Png"},         {"\xFF\xD8\xFF", 3, "Jpeg"},
        {"GIF8", 4, "Gif"},          {"MThd", 4, "Midi"},           {"PK\x03\x04", 4, "Zip"},
        {"PK\x05\x06", 4, "Zip"},    {"\x1F\x8B", 2, "Gzip"},       {"ID3", 3, "Mp3"},
        {"RIFF", 4, "Riff"},         {"OggS", 4, "Ogg"},            {"fLaC", 4, "Flac"},
        {"{\\rtf", 5, "Rtf"},        {"\xD0\xCF\x11\xE0", 4, "Office"}, {"\x7F" "ELF", 4, "Program"},
    };
    const char* key = nullptr;
    for (const auto& signature : kSignatures) {
        if (StartsWith(data, size, signature.prefix, signature.length)) {
            key = signature.key;
            break;
        }
    }
    if (!key) {
        // Text has no control characters but tabs and line breaks.
        key = "Text";
        for (std::size_t i = 0; i < size && i < 4096; ++i) {
            const unsigned char c = static_cast<unsigned char>(data[i]);
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
                key = "Binary";
                break;
            }
        }
    }
    return LanguageManager::GetInstance()->GetText("FileKind", key);
}

bool IsCompressedName(const wxString& fileName)
{
    return fileName.Lower().EndsWith(".mxl");
}

bool SaveCompressedMusicXML(const std::string& score, const wxString& fileName, wxString& reason)
{
    const wxString scorePath = wxFileName(fileName).GetName() + ".musicxml";
    const std::string container = ContainerText(scorePath);
    if (container.empty()) {
        reason = wxString::FromUTF8(std::strerror(EIO));
        return false;
    }
    StringOutputStream archive;
    {
        wxZipOutputStream zip(archive);
        // Fixed dates: the same score always gives the same bytes.
        const wxDateTime date(1, wxDateTime::Jan, 2000);
        const auto put = [&zip, &date](const wxString& name, const std::string& bytes, bool stored) {
            auto* entry = new wxZipEntry(name, date);
            if (stored)
                entry->SetMethod(wxZIP_METHOD_STORE);
            return zip.PutNextEntry(entry) && zip.Write(bytes.data(), bytes.size()).IsOk();
        };
        // Readers find the kind of archive in its first, uncompressed entry.
        if (!put("mimetype", kMimeType, true) || !put(kContainerPath, container, false)
            || !put(scorePath, score, false) || !zip.Close()) {
            reason = wxString::FromUTF8(std::strerror(EIO));
            return false;
        }
    }
    return SaveXmlFile(archive.Text(), fileName, reason);
}
