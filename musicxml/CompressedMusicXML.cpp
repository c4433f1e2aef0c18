#include "musicxml/CompressedMusicXML.h"

#include <cerrno>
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

// The score's path named by the container's first `rootfile` (empty when
// the container names none).
wxString RootFilePath(const std::string& container)
{
    XmlDocument document;
    XmlParseError parse;
    if (!ParseXml(container.data(), container.size(), MAX_CONTAINER_NESTING, document, parse) || !document.GetRoot())
        return wxString();
    const MusicXMLCommon* vocabulary = MusicXMLCommon::GetInstance();
    const auto is = [vocabulary](const wxXmlNode* node, int code) {
        return node->GetType() == wxXML_ELEMENT_NODE && vocabulary->CodeOf(node->GetName()) == code;
    };
    if (!is(document.GetRoot(), MXL_CONTAINER))
        return wxString();
    for (const wxXmlNode* files = document.GetRoot()->GetChildren(); files; files = files->GetNext()) {
        if (!is(files, MXL_ROOTFILES))
            continue;
        for (const wxXmlNode* file = files->GetChildren(); file; file = file->GetNext())
            if (is(file, MXL_ROOTFILE))
                return file->GetAttribute(MusicXMLAttr::FullPath, wxString());
    }
    return wxString();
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
                    MusicXMLImportError& error)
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
    const auto find = [&entries](const wxString& path) -> wxZipEntry* {
        const wxString wanted = wxZipEntry::GetInternalName(path);
        for (const auto& entry : entries)
            if (entry->GetInternalName() == wanted)
                return entry.get();
        return nullptr;
    };
    wxZipEntry* container = find(kContainerPath);
    if (!container) {
        if (entries.empty())
            return Fail(error, ImportFailure::MxlDamaged);
        return Fail(error, ImportFailure::NotMxl);
    }
    std::string containerText;
    if (!zip.OpenEntry(*container))
        return Fail(error, ImportFailure::MxlDamaged);
    switch (ReadEntry(zip, MAX_CONTAINER_BYTES, containerText)) {
    case ReadResult::Ok: break;
    case ReadResult::TooLarge: return Fail(error, ImportFailure::NotMxl);
    case ReadResult::Damaged: return Fail(error, ImportFailure::MxlDamaged);
    }
    const wxString path = RootFilePath(containerText);
    if (path.empty())
        return Fail(error, ImportFailure::NotMxl);
    wxZipEntry* entry = find(path);
    if (!entry || entry->IsDir())
        return Fail(error, ImportFailure::MxlMissingScore, path);
    if (!zip.OpenEntry(*entry))
        return Fail(error, ImportFailure::MxlDamaged);
    switch (ReadEntry(zip, limit, score)) {
    case ReadResult::Ok: return true;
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
