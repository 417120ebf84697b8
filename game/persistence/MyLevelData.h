#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace park {

// The parent link of one listed object: indices into the saver's list of all objects, the
// parent -1 when it has none or is not listed.
struct serializationInfo {
    std::int32_t childIndex = 0;
    std::int32_t parentIndex = 0;

    friend bool operator==(const serializationInfo&, const serializationInfo&) = default;
};

// What a pretend-play scene keeps between visits: values only, each array parallel to one of
// the saver's authored lists, so a record means something only with the scene it was made in.
// Written with its type name and field names beside the values and every array with its
// length; every field reads back exactly, float bit patterns included.
struct MyLevelData {
    std::vector<float> arrayOfPositionsX;
    std::vector<float> arrayOfPositionsY;
    std::vector<float> arrayOfPositionsZ;
    std::vector<float> arrayOfLocalScaleX;
    std::vector<std::int32_t> arrayOfBaseSortingOrder;
    std::vector<std::string> arrayOfSortingLayerName;
    std::vector<bool> arrayOfIsAllowToDrag;
    std::vector<bool> arrayOfActiveStatus;
    std::vector<std::int32_t> arrayOfGeneratorObjectUsed;
    std::vector<bool> arrayOfSwitcherObjectsUsed;
    std::vector<std::int32_t> arrayOfStateChangerObjectsUsed;
    std::vector<serializationInfo> arrayOfStructure;
    float CameraX = 0.0f;
    // What each listed item wears or stands for, parallel to the item arrays: a character's
    // dress and shoe variants, a cloth's or shoe pair's variant (shoe entry -1), -1 for other
    // items. Optional: a record without them restores no clothes.
    std::vector<std::int32_t> arrayOfDressNumber;
    std::vector<std::int32_t> arrayOfShoeNumber;

    MyLevelData() = default;
    // Every array at its length, filled with zeros, false and empty texts (the clothes' arrays
    // with -1); CameraX 0.
    MyLevelData(int size, int allObjectSize, int generatorSize, int switcherSize,
                int StateChangerSize);

    std::string encode() const;
    // None when the bytes are not such a record (what is wrong in `why`): not a record of this
    // type, a field missing or of the wrong kind, item arrays of different lengths, or a link
    // outside the list of all objects. Never throws.
    static std::optional<MyLevelData> decode(std::string_view bytes, std::string* why = nullptr);

    // The record's file: the scene's name followed by ".dat".
    static std::string fileNameFor(std::string_view sceneName);
};

} // namespace park
