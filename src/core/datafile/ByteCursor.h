#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

namespace ferrolens {

// Bounds-checked little-endian access to a buffer read from a file: a field that does not
// lie wholly inside the buffer reads as zero (texts as zero bytes), never past its end.
// A cursor of fixed extent (one record) lets the compiler settle its checks: a file holds a
// million records, each read field by field.
template <std::size_t Extent = std::dynamic_extent>
class CByteCursorOf {
public:
    CByteCursorOf(std::span<const std::uint8_t, Extent> bytes, std::int64_t nFileOffset)
        : m_bytes(bytes), m_nFileOffset(nFileOffset) {}

    std::size_t Size() const { return m_bytes.size(); }
    std::int64_t FileOffset(std::size_t pos) const { return m_nFileOffset + static_cast<std::int64_t>(pos); }
    bool Has(std::size_t pos, std::size_t size) const { return pos <= m_bytes.size() && size <= m_bytes.size() - pos; }

    std::uint8_t U8(std::size_t pos) const { return Has(pos, 1) ? m_bytes[pos] : 0; }
    std::int16_t I16(std::size_t pos) const
    {
        return Has(pos, 2) ? static_cast<std::int16_t>(m_bytes[pos] | (m_bytes[pos + 1] << 8)) : 0;
    }
    std::int32_t I32(std::size_t pos) const
    {
        if (!Has(pos, 4))
            return 0;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(m_bytes[pos]) |
                                         (static_cast<std::uint32_t>(m_bytes[pos + 1]) << 8) |
                                         (static_cast<std::uint32_t>(m_bytes[pos + 2]) << 16) |
                                         (static_cast<std::uint32_t>(m_bytes[pos + 3]) << 24));
    }
    float F32(std::size_t pos) const
    {
        const std::uint32_t bits = static_cast<std::uint32_t>(I32(pos));
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // The whole field, zero bytes included; zero bytes of the same width when cut off.
    std::string Text(std::size_t pos, std::size_t size) const
    {
        if (!Has(pos, size))
            return std::string(size, '\0');
        return std::string(reinterpret_cast<const char*>(m_bytes.data() + pos), size);
    }
    // A text field of fixed width, zero bytes included; zero bytes when cut off.
    template <std::size_t N>
    std::array<char, N> Chars(std::size_t pos) const
    {
        std::array<char, N> chars{};
        if (Has(pos, N))
            std::memcpy(chars.data(), m_bytes.data() + pos, N);
        return chars;
    }
    bool IsZero(std::size_t pos, std::size_t size) const
    {
        if (!Has(pos, size))
            return false;
        for (std::size_t i = 0; i < size; ++i)
            if (m_bytes[pos + i] != 0)
                return false;
        return true;
    }
    bool Equals(std::size_t pos, const char* expected, std::size_t size) const
    {
        return Has(pos, size) && std::memcmp(m_bytes.data() + pos, expected, size) == 0;
    }

    // The N bytes at pos as a cursor of their own; N zero bytes when they do not lie wholly
    // inside.
    template <std::size_t N>
    CByteCursorOf<N> Fixed(std::size_t pos) const
    {
        static const std::array<std::uint8_t, N> kZeros{};
        if (!Has(pos, N))
            return CByteCursorOf<N>(std::span<const std::uint8_t, N>(kZeros), FileOffset(pos));
        return CByteCursorOf<N>(std::span<const std::uint8_t, N>(m_bytes.data() + pos, N), FileOffset(pos));
    }

private:
    std::span<const std::uint8_t, Extent> m_bytes;
    std::int64_t m_nFileOffset;
};

using CByteCursor = CByteCursorOf<>;

}  // namespace ferrolens
