/*
 * Loads an Office Open XML zip into memory with libzip and writes a new zip from its parts. Each
 * part's bytes are kept under its name, and the names are listed in zip order. OpenFile reads the
 * file and hands the bytes to OpenBytes. Callers then read parts as raw bytes or as pugixml
 * documents, and replace or add them with WritePart or WriteXml. SaveBytes packs the parts, and
 * SaveFile writes them out through CAtomicFile. Every name in m_vecPartNames has an entry in
 * m_mapParts, and SaveBytes relies on that when it looks each one up.
 */
#include "reports/OoxmlPackage.h"

#include "common/AtomicFile.h"
#include "text/UiText.h"

#include <zip.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace ferrolens {

namespace {

std::string PathToUtf8(const std::filesystem::path& path)
{
    // The UTF-8 form of the path is copied byte for byte, for the name carried in results.
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string ZipErrorText(zip_error_t* pError)
{
    // Copied because the text belongs to pError, which callers release with zip_error_fini right
    // after building their result.
    std::string text = zip_error_strerror(pError);
    return text;
}

// The deflate level for every part SaveBytes writes; 1 is zlib's fastest level.
constexpr zip_uint32_t kDeflateLevel = 1;

struct St_ZipCloser {
    // Discards rather than closes: an archive opened read-only has nothing to write back, and
    // zip_discard frees it together with its source.
    void operator()(zip_t* pZip) const { zip_discard(pZip); }
};

}  // namespace

St_IoResult COoxmlPackage::OpenFile(const std::filesystem::path& path)
{
    std::error_code error;
    // The error_code overload does not throw; a path that is missing, is a folder, or cannot be
    // checked fails here as "no such file".
    if (!std::filesystem::is_regular_file(path, error))
        return St_IoResult::Failure(EIoStatus::CannotOpen, PathToUtf8(path), UiTextNoop("IoResult", "no such file"));
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return St_IoResult::Failure(EIoStatus::CannotOpen, PathToUtf8(path));
    std::ostringstream text;
    // The whole file is copied into memory; bad() catches a read error, while reaching the end of
    // the file is not one.
    text << file.rdbuf();
    if (file.bad())
        return St_IoResult::Failure(EIoStatus::ReadFailed, PathToUtf8(path));
    return OpenBytes(std::move(text).str(), PathToUtf8(path));
}

St_IoResult COoxmlPackage::OpenBytes(std::string bytes, std::string strName)
{
    // State is cleared before parsing, so a failure part way through leaves the parts read before
    // it, under the new name.
    m_strName = std::move(strName);
    m_vecPartNames.clear();
    m_mapParts.clear();

    zip_error_t error;
    zip_error_init(&error);
    // With freep 0 the source borrows bytes without copying; bytes is a parameter and outlives
    // zip, a local that is discarded first on return.
    zip_source_t* pSource = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!pSource) {
        St_IoResult result = St_IoResult::Failure(EIoStatus::ReadFailed, m_strName, ZipErrorText(&error));
        zip_error_fini(&error);
        return result;
    }
    std::unique_ptr<zip_t, St_ZipCloser> zip(zip_open_from_source(pSource, ZIP_RDONLY, &error));
    if (!zip) {
        // A failed open did not take the source, so it is freed here; on success zip owns it and
        // St_ZipCloser frees both.
        zip_source_free(pSource);
        St_IoResult result = St_IoResult::Failure(EIoStatus::ReadFailed, m_strName,
                                                  "not an Office Open XML package (" + ZipErrorText(&error) + ")");
        zip_error_fini(&error);
        return result;
    }
    zip_error_fini(&error);

    const zip_int64_t nEntries = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < nEntries; ++i) {
        zip_stat_t stat;
        // An entry whose stat or name cannot be read ends the whole load rather than being
        // skipped.
        if (zip_stat_index(zip.get(), i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            return St_IoResult::Failure(EIoStatus::ReadFailed, m_strName, "unreadable zip entry " + std::to_string(i));
        std::string strPart = stat.name;
        if (!strPart.empty() && strPart.back() == '/')
            continue;  // folder entries carry no part
        // The buffer is sized from the entry's stat and filled in one read; a failed open or a
        // short read both count as a damaged part.
        std::string content(static_cast<std::size_t>(stat.size), '\0');
        zip_file_t* pFile = zip_fopen_index(zip.get(), i, 0);
        const zip_int64_t nRead = pFile ? zip_fread(pFile, content.data(), content.size()) : -1;
        if (pFile)
            zip_fclose(pFile);
        if (nRead < 0 || static_cast<zip_uint64_t>(nRead) != stat.size)
            return St_IoResult::Failure(EIoStatus::ReadFailed, m_strName, "damaged part " + strPart);
        // A name met twice is listed twice, while the map keeps the later content.
        m_vecPartNames.push_back(strPart);
        m_mapParts[strPart] = std::move(content);
    }
    // Checked after reading, so a readable zip without this part is still refused.
    if (!HasPart("[Content_Types].xml"))
        return St_IoResult::Failure(EIoStatus::ReadFailed, m_strName,
                                    "not an Office Open XML package: [Content_Types].xml is missing");
    return {};
}

bool COoxmlPackage::HasPart(std::string_view strPart) const
{
    return m_mapParts.find(strPart) != m_mapParts.end();
}

const std::string& COoxmlPackage::PartBytes(std::string_view strPart) const
{
    // A function-local static keeps the returned reference valid for a missing part; callers
    // cannot tell a missing part from an empty one.
    static const std::string kEmpty;
    auto it = m_mapParts.find(strPart);
    return it == m_mapParts.end() ? kEmpty : it->second;
}

St_IoResult COoxmlPackage::ReadXml(std::string_view strPart, pugi::xml_document& doc) const
{
    auto it = m_mapParts.find(strPart);
    if (it == m_mapParts.end())
        return St_IoResult::Failure(EIoStatus::ReadFailed, m_strName, "part " + std::string(strPart) + " is missing");
    // parse_declaration keeps the XML declaration as a node for WriteXml to write back.
    // parse_ws_pcdata_single keeps whitespace-only text that is an element's sole child, such as a
    // single space in a text run.
    const pugi::xml_parse_result parsed =
        doc.load_buffer(it->second.data(), it->second.size(),
                      pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single);
    if (!parsed) {
        St_IoResult result = St_IoResult::Failure(EIoStatus::ReadFailed, m_strName,
                                                  "part " + std::string(strPart) + " is not XML: " + parsed.description());
        // The byte offset of the parse error within the part, for the caller's message.
        result.nOffset = parsed.offset;
        return result;
    }
    return {};
}

void COoxmlPackage::WritePart(std::string_view strPart, std::string bytes)
{
    // A new part goes to the end of the order; an existing one keeps its place and only its bytes
    // change.
    auto it = m_mapParts.find(strPart);
    if (it == m_mapParts.end()) {
        m_vecPartNames.emplace_back(strPart);
        m_mapParts.emplace(std::string(strPart), std::move(bytes));
    } else {
        it->second = std::move(bytes);
    }
}

void COoxmlPackage::WriteXml(std::string_view strPart, const pugi::xml_document& doc)
{
    // The part's own declaration (encoding, standalone) was read with it and is written back.
    std::ostringstream text;
    // format_raw adds no indentation or line breaks, so text nodes come back exactly as parsed.
    doc.save(text, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    WritePart(strPart, std::move(text).str());
}

St_IoResult COoxmlPackage::SaveBytes(std::string& bytes) const
{
    zip_error_t error;
    zip_error_init(&error);
    // An empty buffer source, which ZIP_TRUNCATE below turns into a new archive held in memory.
    zip_source_t* pSource = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!pSource) {
        St_IoResult result = St_IoResult::Failure(EIoStatus::WriteFailed, m_strName, ZipErrorText(&error));
        zip_error_fini(&error);
        return result;
    }
    zip_t* pZip = zip_open_from_source(pSource, ZIP_TRUNCATE, &error);
    if (!pZip) {
        zip_source_free(pSource);
        St_IoResult result = St_IoResult::Failure(EIoStatus::WriteFailed, m_strName, ZipErrorText(&error));
        zip_error_fini(&error);
        return result;
    }
    zip_error_fini(&error);
    // The buffer must outlive zip_close so its bytes can be read back.
    zip_source_keep(pSource);

    // On any failure the archive is dropped unwritten and the kept reference to the buffer is
    // released.
    auto Fail = [&](std::string strDetail) {
        zip_discard(pZip);
        zip_source_free(pSource);
        return St_IoResult::Failure(EIoStatus::WriteFailed, m_strName, std::move(strDetail));
    };
    // Parts are added in m_vecPartNames order: the order read, then appended parts at the end.
    for (const std::string& strPart : m_vecPartNames) {
        const std::string& content = m_mapParts.find(strPart)->second;
        // The part source borrows the map's bytes without copying; this method is const, so they
        // stay in place until zip_close reads them.
        zip_source_t* pPart = zip_source_buffer(pZip, content.data(), content.size(), 0);
        if (!pPart)
            return Fail("cannot add part " + strPart);
        const zip_int64_t nIndex = zip_file_add(pZip, strPart.c_str(), pPart, ZIP_FL_ENC_UTF_8);
        if (nIndex < 0) {
            // A source that zip_file_add refused still belongs to the caller and is freed here.
            zip_source_free(pPart);
            return Fail("cannot add part " + strPart + ": " + zip_strerror(pZip));
        }
        // The library's default is the slowest level, which spends seconds on a large sheet
        // to save a fifth of its size.
        const auto nEntry = static_cast<zip_uint64_t>(nIndex);
        if (zip_set_file_compression(pZip, nEntry, ZIP_CM_DEFLATE, kDeflateLevel) != 0)
            return Fail("cannot set the compression of part " + strPart + ": " + zip_strerror(pZip));
    }
    // zip_close compresses and writes the archive into pSource; only after it are the packed bytes
    // there.
    if (zip_close(pZip) != 0)
        return Fail(std::string("cannot pack: ") + zip_strerror(pZip));

    St_IoResult result;
    zip_stat_t stat;
    // Reading back needs the final size from the stat and an open source; if either fails, the
    // buffer is freed and the bytes are reported unreadable.
    if (zip_source_stat(pSource, &stat) != 0 || zip_source_open(pSource) != 0) {
        zip_source_free(pSource);
        return St_IoResult::Failure(EIoStatus::WriteFailed, m_strName,
                                    UiTextNoop("IoResult", "cannot read the packed bytes"));
    }
    bytes.assign(static_cast<std::size_t>(stat.size), '\0');
    const zip_int64_t nRead = zip_source_read(pSource, bytes.data(), bytes.size());
    // A short read also fails, though bytes has already been resized and partly filled.
    if (nRead < 0 || static_cast<zip_uint64_t>(nRead) != stat.size)
        result = St_IoResult::Failure(EIoStatus::WriteFailed, m_strName,
                                      UiTextNoop("IoResult", "cannot read the packed bytes"));
    zip_source_close(pSource);
    zip_source_free(pSource);
    return result;
}

St_IoResult COoxmlPackage::SaveFile(const std::filesystem::path& path) const
{
    std::string bytes;
    St_IoResult result = SaveBytes(bytes);
    if (!result.IsOk()) {
        // The packing result names the package; the target path is put in its place for the
        // caller's message.
        result.strPath = PathToUtf8(path);
        return result;
    }
    CAtomicFile file(path);
    result = file.Open();
    if (!result.IsOk())
        return result;
    file.Stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The packed bytes go to CAtomicFile's stream and Commit's result is the save's result; a
    // failed Open returns before anything is written.
    return file.Commit();
}

}  // namespace ferrolens
