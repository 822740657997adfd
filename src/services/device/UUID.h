#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Tovren::UUID {

/// An identifier of this installation, laid out as a time-based UUID. It is no secret.
class UUID {
public:
    static constexpr const char* uuid_data_key = "user_uuid";

    /// Made on first use, and kept in the preferences.
    static std::string UUID_LONG();
    /// Its last 12 characters.
    static std::string UUID_SHORT();
    static std::string M_Create_UUID();

private:
    static constexpr std::size_t kNodeBytes = 6;

    using RandomBytes = std::array<std::uint8_t, 16>;

    struct uuid_fields_t {
        std::uint32_t time_low = 0;
        std::uint16_t time_mid = 0;
        std::uint16_t time_hi_and_version = 0;
        std::uint8_t clock_seq_hi_and_reserved = 0;
        std::uint8_t clock_seq_low = 0;
        RandomBytes node{};
    };

    /// Local seconds since 1970.
    static std::uint64_t time();
    /// Local tenths of a microsecond since the Gregorian calendar began.
    static std::uint64_t get_system_time();
    static unsigned _rand(std::uint64_t& seed);
    static RandomBytes get_random();
};

}  // namespace Tovren::UUID
