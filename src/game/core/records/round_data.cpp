/*
 * Stores one run's record as JSON and reads it back.
 */
#include "game/core/records/round_data.h"

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/register.h"
#include "engine/base/services.h"

STRUCT(RoundData, FIELDS(roundIndex, diamondGot, diamondLost, waveReached, monsterKilled, roundLastTime));

RoundData RoundDataHandler::LoadData() const {
    // Stays as the result when no text is loaded, so callers get a record in either case.
    RoundData data = NewData();
    Service<Files>().Load(filePath, [&](std::string_view text) { data = FromJson<RoundData>(text); });
    return data;
}

void RoundDataHandler::SaveData(const RoundData& data) const { Service<Files>().Replace(filePath, ToJson(data)); }
