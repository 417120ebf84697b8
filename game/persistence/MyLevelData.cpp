/*
 * Turns the values a scene keeps into one MessagePack map and back. Encoding writes into a single
 * buffer, partly through the packer and partly as raw float bytes, so the order of the calls is
 * the order of the stream. Decoding unpacks the bytes into a tree, parses them a second time for
 * the exact float bits and pairs the two by their shared order. A Reader then takes the fields by
 * name and keeps the first reason for a failure. Array lengths and link indices are compared last,
 * once the fields have been read.
 */
#include "game/persistence/MyLevelData.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <exception>
#include <map>
#include <unordered_map>

#include <msgpack.hpp>

namespace park {

namespace {

// Both names are written into records and compared on reading, so changing either makes existing
// records unreadable.
constexpr const char* kType = "MyLevelData";
constexpr const char* kLinkType = "serializationInfo";
constexpr const char* kTypeKey = "$type";
// A scene never lists this many objects; longer arrays are not a record of ours.
constexpr std::size_t kMaxLength = 1u << 20;

using Packer = msgpack::packer<msgpack::sbuffer>;

// Always a 32-bit float: the packer's own float call writes whole values as integers, which
// would lose -0 and the kind of the field.
void packFloat32(msgpack::sbuffer& out, float v) {
    // MessagePack marks a 32-bit float with 0xca and stores its bits highest byte first: 1.0f,
    // with bits 0x3f800000, becomes ca 3f 80 00 00.
    const auto u = std::bit_cast<std::uint32_t>(v);
    const char b[5] = {static_cast<char>(0xca), static_cast<char>(u >> 24),
                       static_cast<char>(u >> 16), static_cast<char>(u >> 8), static_cast<char>(u)};
    // The packer holds back no bytes of its own, so a direct write lands right behind what it
    // packed last.
    out.write(b, sizeof b);
}

void key(Packer& p, std::string_view k) {
    p.pack_str(static_cast<std::uint32_t>(k.size()));
    p.pack_str_body(k.data(), static_cast<std::uint32_t>(k.size()));
}

// Writes one named list, choosing the element's form at compile time from T; what matches no named
// kind is written as a 32-bit whole number. Exactly one value must follow for each element
// counted, or a reader would take the next field's name for a list entry.
template <class T>
void field(msgpack::sbuffer& out, Packer& p, std::string_view k, const std::vector<T>& values) {
    key(p, k);
    p.pack_array(static_cast<std::uint32_t>(values.size()));
    for (const auto& v : values) {
        if constexpr (std::is_same_v<T, float>)
            packFloat32(out, v);
        else if constexpr (std::is_same_v<T, serializationInfo>) {
            // The 3 counts the pairs that follow: type name, child and parent. A pair added
            // without raising it would be read as the next list entry.
            p.pack_map(3);
            key(p, kTypeKey);
            key(p, kLinkType);
            key(p, "childIndex");
            p.pack_int32(v.childIndex);
            key(p, "parentIndex");
            p.pack_int32(v.parentIndex);
        } else if constexpr (std::is_same_v<T, std::string>)
            key(p, v);
        else if constexpr (std::is_same_v<T, bool>) {
            if (v)
                p.pack_true();
            else
                p.pack_false();
        } else
            p.pack_int32(v);
    }
}

// The unpacked tree holds 32-bit floats widened to doubles, which quiets a signalling NaN; the
// parser hands each one over as it is, so their bits are taken from there, in stream order.
struct FloatBits : msgpack::null_visitor {
    std::vector<std::uint32_t> bits;
    bool visit_float32(float v) {
        bits.push_back(std::bit_cast<std::uint32_t>(v));
        return true;
    }
};

// Each float of the tree, in the same depth-first stored order, with its bits from the stream.
void matchFloats(const msgpack::object& o, const std::vector<std::uint32_t>& bits,
                 std::size_t& next, std::unordered_map<const msgpack::object*, float>& out) {
    switch (o.type) {
    case msgpack::type::FLOAT32:
        // Keyed by the node's address, so the map is good only while the tree stays alive and in
        // place. In [1.5f, 7, 2.5f] the first float takes bits[0] and the last bits[1]; the 7
        // advances neither the parser's list nor this index.
        if (next < bits.size()) out[&o] = std::bit_cast<float>(bits[next++]);
        break;
    case msgpack::type::ARRAY:
        for (std::uint32_t i = 0; i < o.via.array.size; ++i)
            matchFloats(o.via.array.ptr[i], bits, next, out);
        break;
    case msgpack::type::MAP:
        for (std::uint32_t i = 0; i < o.via.map.size; ++i) {
            matchFloats(o.via.map.ptr[i].key, bits, next, out);
            matchFloats(o.via.map.ptr[i].val, bits, next, out);
        }
        break;
    default:
        break;
    }
}

// Reading: a failure names what is wrong and stops.
struct Reader {
    std::string problem;
    std::unordered_map<const msgpack::object*, float> floats;

    // Keeps the first reason and returns false, so a caller can fail in one statement. When a
    // link's type name is a number, text() has already said "expected a text" and the broader
    // message after it is dropped.
    bool fail(std::string what) {
        if (problem.empty()) problem = std::move(what);
        return false;
    }

    // Indexes a map by its text keys; other keys are passed over, and of two equal keys the later
    // one wins. The caller must have checked that the object is a map, since the union is read
    // without a test. The pointers are borrowed from the tree and end with it.
    static std::map<std::string_view, const msgpack::object*> entries(const msgpack::object& o) {
        std::map<std::string_view, const msgpack::object*> out;
        for (std::uint32_t i = 0; i < o.via.map.size; ++i) {
            const msgpack::object_kv& kv = o.via.map.ptr[i];
            if (kv.key.type == msgpack::type::STR)
                out[std::string_view(kv.key.via.str.ptr, kv.key.via.str.size)] = &kv.val;
        }
        return out;
    }

    bool text(const msgpack::object& o, std::string& out) {
        if (o.type != msgpack::type::STR) return fail("expected a text");
        out.assign(o.via.str.ptr, o.via.str.size);
        return true;
    }
    bool value(const msgpack::object& o, float& out) {
        // Written as 32-bit floats; a 64-bit one would not keep the bit pattern.
        if (o.type != msgpack::type::FLOAT32) return fail("expected a 32-bit float");
        // Without stored bits the widened value is narrowed again, which gives back the same float
        // for everything but some NaN patterns.
        const auto exact = floats.find(&o);
        out = exact != floats.end() ? exact->second : static_cast<float>(o.via.f64);
        return true;
    }
    bool value(const msgpack::object& o, std::int32_t& out) {
        std::int64_t v = 0;
        // Whole numbers from zero up and negative ones arrive as different kinds, each with its
        // own limit. The unsigned value is compared before the cast: 2147483647 passes and
        // 2147483648 is refused.
        if (o.type == msgpack::type::POSITIVE_INTEGER) {
            if (o.via.u64 > static_cast<std::uint64_t>(INT32_MAX))
                return fail("a whole number out of range");
            v = static_cast<std::int64_t>(o.via.u64);
        } else if (o.type == msgpack::type::NEGATIVE_INTEGER) {
            v = o.via.i64;
            if (v < INT32_MIN) return fail("a whole number out of range");
        } else {
            return fail("expected a whole number");
        }
        out = static_cast<std::int32_t>(v);
        return true;
    }
    bool value(const msgpack::object& o, bool& out) {
        if (o.type != msgpack::type::BOOLEAN) return fail("expected true or false");
        out = o.via.boolean;
        return true;
    }
    bool value(const msgpack::object& o, std::string& out) { return text(o, out); }
    bool value(const msgpack::object& o, serializationInfo& out) {
        if (o.type != msgpack::type::MAP) return fail("expected a parent link");
        const auto e = entries(o);
        std::string type;
        // The count tests must come before at(), which throws on a missing name: decode catches
        // exceptions only around the unpacking, and this runs after it.
        if (!e.count(kTypeKey) || !text(*e.at(kTypeKey), type) || type != kLinkType)
            return fail("a parent link without its type name");
        if (!e.count("childIndex") || !e.count("parentIndex"))
            return fail("a parent link without its indices");
        return value(*e.at("childIndex"), out.childIndex) &&
               value(*e.at("parentIndex"), out.parentIndex);
    }

    template <class T>
    bool array(const std::map<std::string_view, const msgpack::object*>& fields,
               std::string_view name, std::vector<T>& out) {
        const auto it = fields.find(name);
        if (it == fields.end()) return fail("no field " + std::string(name));
        const msgpack::object& o = *it->second;
        if (o.type != msgpack::type::ARRAY) return fail(std::string(name) + ": expected a list");
        if (o.via.array.size > kMaxLength) return fail(std::string(name) + ": too long");
        out.resize(o.via.array.size);
        for (std::uint32_t i = 0; i < o.via.array.size; ++i) {
            // Read into a local first: an element of std::vector<bool> is a proxy and can't bind
            // to the bool& that value() takes.
            T v{};
            if (!value(o.via.array.ptr[i], v)) {
                // Set directly, because fail() would keep the older text. A whole number at index
                // 3 gives "arrayOfPositionsX[3]: expected a 32-bit float".
                problem = std::string(name) + "[" + std::to_string(i) + "]: " + problem;
                return false;
            }
            out[i] = v;
        }
        return true;
    }
};

} // namespace

MyLevelData::MyLevelData(int size, int allObjectSize, int generatorSize, int switcherSize,
                         int StateChangerSize) {
    // A negative count gives an empty array; cast as it is, -1 would become the largest
    // std::size_t.
    const auto n = [](int v) { return static_cast<std::size_t>(std::max(v, 0)); };
    arrayOfPositionsX.assign(n(size), 0.0f);
    arrayOfPositionsY.assign(n(size), 0.0f);
    arrayOfPositionsZ.assign(n(size), 0.0f);
    arrayOfLocalScaleX.assign(n(size), 0.0f);
    arrayOfBaseSortingOrder.assign(n(size), 0);
    arrayOfSortingLayerName.assign(n(size), std::string());
    arrayOfIsAllowToDrag.assign(n(size), false);
    arrayOfActiveStatus.assign(n(size), false);
    arrayOfGeneratorObjectUsed.assign(n(generatorSize), 0);
    arrayOfSwitcherObjectsUsed.assign(n(switcherSize), false);
    arrayOfStateChangerObjectsUsed.assign(n(StateChangerSize), 0);
    arrayOfStructure.assign(n(allObjectSize), serializationInfo{});
    arrayOfDressNumber.assign(n(size), -1);
    arrayOfShoeNumber.assign(n(size), -1);
}

std::string MyLevelData::encode() const {
    msgpack::sbuffer out;
    Packer p(out);
    // One type name and fifteen fields. The count must match what is written below, or the bytes
    // no longer form one complete map.
    p.pack_map(16);
    key(p, kTypeKey);
    key(p, kType);
    field(out, p, "arrayOfPositionsX", arrayOfPositionsX);
    field(out, p, "arrayOfPositionsY", arrayOfPositionsY);
    field(out, p, "arrayOfPositionsZ", arrayOfPositionsZ);
    field(out, p, "arrayOfLocalScaleX", arrayOfLocalScaleX);
    field(out, p, "arrayOfBaseSortingOrder", arrayOfBaseSortingOrder);
    field(out, p, "arrayOfSortingLayerName", arrayOfSortingLayerName);
    field(out, p, "arrayOfIsAllowToDrag", arrayOfIsAllowToDrag);
    field(out, p, "arrayOfActiveStatus", arrayOfActiveStatus);
    field(out, p, "arrayOfGeneratorObjectUsed", arrayOfGeneratorObjectUsed);
    field(out, p, "arrayOfSwitcherObjectsUsed", arrayOfSwitcherObjectsUsed);
    field(out, p, "arrayOfStateChangerObjectsUsed", arrayOfStateChangerObjectsUsed);
    field(out, p, "arrayOfStructure", arrayOfStructure);
    key(p, "CameraX");
    packFloat32(out, CameraX);
    field(out, p, "arrayOfDressNumber", arrayOfDressNumber);
    field(out, p, "arrayOfShoeNumber", arrayOfShoeNumber);
    return std::string(out.data(), out.size());
}

std::optional<MyLevelData> MyLevelData::decode(std::string_view bytes, std::string* why) {
    Reader r;
    MyLevelData d;
    const bool ok = [&] {
        msgpack::object_handle handle;
        try {
            std::size_t offset = 0;
            // Limits keep a hostile file from asking for huge allocations.
            const msgpack::unpack_limit limit(kMaxLength, 64, kMaxLength, kMaxLength, kMaxLength,
                                              8);
            // The limits are, in order, for lists, maps, texts, binary data, extensions and
            // nesting depth. A record nests three deep (fields, list, link), which is within 8.
            // Empty or cut-off input throws here and is reported by the catch below.
            handle = msgpack::unpack(bytes.data(), bytes.size(), offset, nullptr, nullptr, limit);
            // unpack stops after the first whole object and sets offset to its end: 100 bytes with
            // offset at 96 means 4 stray ones.
            if (offset != bytes.size()) return r.fail("bytes after the record");
            FloatBits exact;
            if (msgpack::parse(bytes.data(), bytes.size(), exact)) {
                std::size_t next = 0;
                matchFloats(handle.get(), exact.bits, next, r.floats);
            }
        } catch (const std::exception& e) {
            return r.fail(std::string("not a record: ") + e.what());
        }
        const msgpack::object& o = handle.get();
        if (o.type != msgpack::type::MAP) return r.fail("not a record");
        const auto fields = Reader::entries(o);
        std::string type;
        if (!fields.count(kTypeKey) || !r.text(*fields.at(kTypeKey), type) || type != kType)
            return r.fail("not a record of type MyLevelData");
        if (!(r.array(fields, "arrayOfPositionsX", d.arrayOfPositionsX) &&
              r.array(fields, "arrayOfPositionsY", d.arrayOfPositionsY) &&
              r.array(fields, "arrayOfPositionsZ", d.arrayOfPositionsZ) &&
              r.array(fields, "arrayOfLocalScaleX", d.arrayOfLocalScaleX) &&
              r.array(fields, "arrayOfBaseSortingOrder", d.arrayOfBaseSortingOrder) &&
              r.array(fields, "arrayOfSortingLayerName", d.arrayOfSortingLayerName) &&
              r.array(fields, "arrayOfIsAllowToDrag", d.arrayOfIsAllowToDrag) &&
              r.array(fields, "arrayOfActiveStatus", d.arrayOfActiveStatus) &&
              r.array(fields, "arrayOfGeneratorObjectUsed", d.arrayOfGeneratorObjectUsed) &&
              r.array(fields, "arrayOfSwitcherObjectsUsed", d.arrayOfSwitcherObjectsUsed) &&
              r.array(fields, "arrayOfStateChangerObjectsUsed", d.arrayOfStateChangerObjectsUsed) &&
              r.array(fields, "arrayOfStructure", d.arrayOfStructure)))
            return false;
        if (!fields.count("CameraX")) return r.fail("no field CameraX");
        if (!r.value(*fields.at("CameraX"), d.CameraX)) {
            r.problem = "CameraX: " + r.problem;
            return false;
        }
        // A missing optional list passes and stays empty; one that is present must still read
        // without a failure.
        const auto optional = [&](std::string_view name, std::vector<std::int32_t>& out) {
            return !fields.count(name) || r.array(fields, name, out);
        };
        if (!optional("arrayOfDressNumber", d.arrayOfDressNumber) ||
            !optional("arrayOfShoeNumber", d.arrayOfShoeNumber))
            return false;
        const std::size_t n = d.arrayOfPositionsX.size();
        // With 12 items, dress and shoe lengths of 12 and 12 or 0 and 0 pass, while 12 and 0
        // don't.
        if (d.arrayOfDressNumber.size() != d.arrayOfShoeNumber.size() ||
            (!d.arrayOfDressNumber.empty() && d.arrayOfDressNumber.size() != n))
            return r.fail("the clothes arrays do not match the item arrays");
        // From here one item index fits each of these arrays. The generator, switcher and state
        // changer lists have lengths of their own, which StateSaverAndLoader::fits compares with
        // the scene.
        for (std::size_t m :
             {d.arrayOfPositionsY.size(), d.arrayOfPositionsZ.size(), d.arrayOfLocalScaleX.size(),
              d.arrayOfBaseSortingOrder.size(), d.arrayOfSortingLayerName.size(),
              d.arrayOfIsAllowToDrag.size(), d.arrayOfActiveStatus.size()})
            if (m != n) return r.fail("the item arrays differ in length");
        // With 5 objects a child may be 0 to 4 and a parent -1 to 4. StateSaverAndLoader::apply
        // indexes its list with these numbers and has no range test of its own.
        const auto all = static_cast<std::int64_t>(d.arrayOfStructure.size());
        for (const serializationInfo& link : d.arrayOfStructure)
            if (link.childIndex < 0 || link.childIndex >= all || link.parentIndex < -1 ||
                link.parentIndex >= all)
                return r.fail("a parent link outside the list of all objects");
        return true;
    }();
    if (!ok) {
        if (why) *why = r.problem;
        return std::nullopt;
    }
    return d;
}

std::string MyLevelData::fileNameFor(std::string_view sceneName) {
    return std::string(sceneName) + ".dat";
}

} // namespace park
