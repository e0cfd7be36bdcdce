/*
 * Turns a slot's record into JSON and back and leaves the disk work to the Files service; a load
 * that yields no record ends in writing a fresh one.
 */
#include "game/core/save/file_data_handler.h"

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/services.h"

GameData FileDataHandler::LoadData() const {
    GameData data;
    const auto parse = [&](std::string_view text) { data = FromJson<GameData>(text); };
    return Service<Files>().Load(filePath, parse) == LoadResult::Loaded ? data : NewData();
}

GameData FileDataHandler::NewData() const {
    GameData data;
    // The fresh record is returned whether or not this write succeeds.
    SaveData(data);
    return data;
}

bool FileDataHandler::SaveData(const GameData& data) const { return Service<Files>().Replace(filePath, ToJson(data)); }

bool FileDataHandler::WasSetAside() const { return Service<Files>().WasSetAside(filePath); }
