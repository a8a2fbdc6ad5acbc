/*
 * Entries are kept in the order they were added, and archive() writes each one as a local header
 * followed by its bytes while collecting a matching central directory record. The directory and an
 * end record close the archive. The lookup goes the other way, from the end record to the
 * directory, then to the local header and its data. It is static and works on the archive's bytes
 * alone, returning a view that is valid only while those bytes live.
 */
#pragma once
// A zip archive with stored (uncompressed) entries, built in memory, and the
// lookup of one entry's bytes in it: enough to pack files the way an APK
// holds its assets and to serve them the way Android's asset manager does,
// straight from the archive's memory.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

class StoredZip {
  public:
    // A repeated name is kept as a second entry, and find() returns the first.
    void add(std::string name, std::string bytes) {
        entries_.emplace_back(std::move(name), std::move(bytes));
    }

    std::string archive() const {
        std::string out, directory;
        for (const auto& [name, bytes] : entries_) {
            // Taken before the header is appended, because the directory has to point at the
            // header's first byte.
            const auto offset = static_cast<uint32_t>(out.size());
            const uint32_t crc = crc32(bytes);
            const auto size = static_cast<uint32_t>(bytes.size());
            const auto nameLength = static_cast<uint16_t>(name.size());
            put32(out, 0x04034b50);
            put16(out, 10), put16(out, 0), put16(out, 0), put16(out, 0), put16(out, 0x21);
            // The size goes in twice, as compressed and as uncompressed, since stored bytes are
            // the same in both forms.
            put32(out, crc), put32(out, size), put32(out, size);
            put16(out, nameLength), put16(out, 0);
            out += name + bytes;
            put32(directory, 0x02014b50);
            put16(directory, 10), put16(directory, 10), put16(directory, 0), put16(directory, 0);
            put16(directory, 0), put16(directory, 0x21);
            put32(directory, crc), put32(directory, size), put32(directory, size);
            put16(directory, nameLength), put16(directory, 0), put16(directory, 0);
            put16(directory, 0), put16(directory, 0), put32(directory, 0), put32(directory, offset);
            directory += name;
        }
        // Measured before the directory is appended, so it marks where the directory starts.
        const auto directoryOffset = static_cast<uint32_t>(out.size());
        out += directory;
        put32(out, 0x06054b50);
        put16(out, 0), put16(out, 0);
        put16(out, static_cast<uint16_t>(entries_.size()));
        put16(out, static_cast<uint16_t>(entries_.size()));
        put32(out, static_cast<uint32_t>(directory.size())), put32(out, directoryOffset);
        put16(out, 0);
        return out;
    }

    // The stored bytes of entry `name` inside `archive`, by its central directory.
    static std::optional<std::string_view> find(std::string_view archive, std::string_view name) {
        // The end record is 22 bytes when no archive comment follows, as archive() writes it. An
        // archive with a trailing comment is therefore not recognised.
        constexpr size_t kEndSize = 22;
        if (archive.size() < kEndSize) return std::nullopt;
        const size_t end = archive.size() - kEndSize;
        if (get32(archive, end) != 0x06054b50) return std::nullopt;
        const uint16_t count = get16(archive, end + 10);
        size_t at = get32(archive, end + 16);
        // The bound keeps the fixed 46 bytes of each record inside the archive before they are
        // read.
        for (uint16_t i = 0; i < count && at + 46 <= archive.size(); ++i) {
            if (get32(archive, at) != 0x02014b50) return std::nullopt;
            const uint16_t method = get16(archive, at + 10);
            const uint32_t size = get32(archive, at + 24);
            const uint16_t nameLength = get16(archive, at + 28);
            const size_t skip = nameLength + get16(archive, at + 30) + get16(archive, at + 32);
            const uint32_t local = get32(archive, at + 42);
            // An entry with the right name but a compression method is passed over, as its bytes
            // could not be handed out as they are.
            if (archive.substr(at + 46, nameLength) == name && method == 0) {
                // The lengths are read again from the local header, whose extra field may differ
                // from the directory's. For "a.txt" at offset 0 with no extra field, the data
                // starts at 0 + 30 + 5 = 35.
                const size_t data =
                    local + 30 + get16(archive, local + 26) + get16(archive, local + 28);
                return archive.substr(data, size);
            }
            at += 46 + skip;
        }
        return std::nullopt;
    }

  private:
    static void put16(std::string& out, uint16_t v) {
        out += static_cast<char>(v & 0xFF), out += static_cast<char>(v >> 8);
    }
    // Low half first, so 0x04034b50 comes out as the bytes 50 4b 03 04.
    static void put32(std::string& out, uint32_t v) {
        put16(out, static_cast<uint16_t>(v & 0xFFFF)), put16(out, static_cast<uint16_t>(v >> 16));
    }
    static uint16_t get16(std::string_view in, size_t at) {
        // Without the casts to unsigned char, a byte above 0x7F could be sign-extended and spoil
        // the high bits.
        return static_cast<uint16_t>(static_cast<unsigned char>(in[at]) |
                                     static_cast<unsigned char>(in[at + 1]) << 8);
    }
    static uint32_t get32(std::string_view in, size_t at) {
        return get16(in, at) | static_cast<uint32_t>(get16(in, at + 2)) << 16;
    }
    static uint32_t crc32(std::string_view bytes) {
        uint32_t crc = 0xFFFFFFFF;
        for (unsigned char c : bytes) {
            crc ^= c;
            // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the
            // polynomial is applied without a branch.
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
        }
        return ~crc;
    }

    std::vector<std::pair<std::string, std::string>> entries_;
};

}  // namespace testing_support
