/*
 * Gives the installation one time-based UUID and keeps it in preferences. UUID_LONG creates it
 * when none is stored and otherwise returns the stored one, and UUID_SHORT cuts its tail from the
 * same text.
 */
#include "services/device/UUID.h"

#include "platform/Preferences.h"
#include "platform/WallClock.h"

namespace Tovren::UUID {

std::string UUID::UUID_LONG() {
    std::string id = platform::Preferences::GetString(uuid_data_key);
    if (id.empty()) id = M_Create_UUID();
    platform::Preferences::SetString(uuid_data_key, id);
    platform::Preferences::Flush();
    return id;
}

std::string UUID::UUID_SHORT() {
    const std::string id = UUID_LONG();
    // The tail is the node, at two hex digits a byte. The min keeps the start from wrapping below
    // zero when the stored text is shorter.
    return id.substr(id.size() - std::min(id.size(), kNodeBytes * 2));
}

std::string UUID::M_Create_UUID() {
    constexpr unsigned kTimeBasedVersion = 0x1000;
    constexpr unsigned kStandardVariant = 0x80;
    constexpr unsigned kNoHardwareAddress = 0x01;

    const std::uint64_t timestamp = get_system_time();
    std::uint64_t seed = time();
    const unsigned clockSequence = _rand(seed);
    // The timestamp is split with its low 32 bits first. The top part shares its field with the
    // version: 0x01EF becomes 0x11EF. A clock sequence of 0x7ABC gives the bytes 0xBA and 0xBC.
    uuid_fields_t id{
        .time_low = static_cast<std::uint32_t>(timestamp),
        .time_mid = static_cast<std::uint16_t>(timestamp >> 32),
        .time_hi_and_version = static_cast<std::uint16_t>(timestamp >> 48 | kTimeBasedVersion),
        .clock_seq_hi_and_reserved = static_cast<std::uint8_t>((clockSequence >> 8 & 0x3F) | kStandardVariant),
        .clock_seq_low = static_cast<std::uint8_t>(clockSequence),
        .node = get_random(),
    };
    // In the UUID standard this bit marks a node that is not a network card's address.
    id.node[0] |= kNoHardwareAddress;
    return fmt::format("{:08X}-{:04X}-{:04X}-{:02X}{:02X}-{:02X}", id.time_low, id.time_mid, id.time_hi_and_version,
                       id.clock_seq_hi_and_reserved, id.clock_seq_low,
                       fmt::join(std::span(id.node).first(kNodeBytes), ""));
}

std::uint64_t UUID::time() {
    return std::chrono::floor<std::chrono::seconds>(platform::WallClock::Now()).time_since_epoch().count();
}

std::uint64_t UUID::get_system_time() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // UUID time counts ticks of 100 nanoseconds from an epoch before 1970, so the clock's count is
    // shifted by the difference.
    constexpr std::uint64_t kTicksBefore1970 = 0x01B21DD213814000;
    return Ticks(platform::WallClock::Now().time_since_epoch()).count() + kTicksBefore1970;
}

unsigned UUID::_rand(std::uint64_t& seed) {
    seed = seed * 214013 + 2531011;
    // Leaves 15 bits, 0 to 32767.
    return seed >> 16 & 0x7FFF;
}

UUID::RandomBytes UUID::get_random() {
    RandomBytes bytes{};
    // The last two bytes stay zero: an array of 8 would be filled from 0 to 5.
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 2) {
        const int pair = engine::Random().Range(0, 0xFFFF);
        bytes[i] = static_cast<std::uint8_t>(pair);
        bytes[i + 1] = static_cast<std::uint8_t>(pair >> 8);
    }
    return bytes;
}

}  // namespace Tovren::UUID
