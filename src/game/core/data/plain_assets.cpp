// The field tables of the data assets that have no code of their own.

#include "game/core/data/device_data_so.h"
#include "game/core/data/dialogue_content_so.h"
#include "game/core/data/mining_tool_data_so.h"
#include "game/core/data/relic_data_so.h"
#include "game/core/data/scroll_data_so.h"
#include "game/core/data/tip_data_so.h"
#include "game/core/data/trinket_data_so.h"
#include "game/core/data/truck_ability_data_so.h"
#include "game/core/data/truck_data_so.h"
#include "game/core/data/weapon_detail_data_so.h"

// The names listed are those of the class members, so renaming a field means changing the header
// and this table together. The same holds for the tables below.
DATA_ASSET(DeviceDataSO, Resource,
           FIELDS(deviceName, deviceNameCH, deviceDescription, deviceDescriptionCH, deviceIcon));

// A plain struct, not a Resource: its lines have no asset of their own and live inside the
// `dialogues` list of the asset below.
STRUCT(CharacterDialogue, FIELDS(thisCharacter, dialogueString, dialogueStringCH));
DATA_ASSET(DialogueContentSO, Resource, FIELDS(dialogues, dialogueOverEventString));

// Ordered by child type, where the class groups its members by kind of field. Type A has an icon
// and texts but no price. BluePrintDataSO::LoadData reads the B and C entries for child type
// cards.
DATA_ASSET(MiningToolDataSO, Resource,
           FIELDS(miningToolName, miningToolNameFixed, miningToolNameCH, miningToolDescription, miningToolDescriptionCH,
                  miningToolIcon, unlocked, miningToolIndex, typeAIcon, typeADescription, typeADescriptionEN, typeBIcon,
                  typeBDescription, typeBDescriptionEN, typeBPrice, typeCIcon, typeCDescription, typeCDescriptionEN,
                  typeCPrice));

STRUCT(SpecialValueGroup, FIELDS(specialValueHead, specialValueHeadEN, specialValueValue, percentMode));
DATA_ASSET(RelicDataSO, Resource,
           FIELDS(relicName, relicNameCH, relicDescription, relicDescriptionCH, relicIcon, thisRelicDataSOType,
                  maxCount, probability, ban, locked, targetWeaponType, currentCount, poolValueBegin, poolValueEnd,
                  sperialValue, unlockCondition));

DATA_ASSET(ScrollDataSO, Resource,
           FIELDS(scrollName, scrollNameCH, scrollDescription, scrollDescriptionCH, scrollIcon));

// Each language has two texts, a plain one and one for mobile.
DATA_ASSET(TipDataSO, Resource, FIELDS(tipName, tipContentEN, tipContentCH, tipContentENMobile, tipContentCHMobile));

// Has an English name next to `trinketName`, whereas the scroll table above has only `scrollName`
// and the CH name.
DATA_ASSET(TrinketDataSO, Resource,
           FIELDS(trinketName, trinketNameEN, trinketNameCH, trinketDescription, trinketDescriptionCH, trinketIcon));

STRUCT(ValueDisplay, FIELDS(valueHeaderString, valueHeaderStringEN, valueCurrentValueName, valueNextValueName));
DATA_ASSET(TruckAbilityDataSO, Resource,
           FIELDS(abilityIcon, abilityName, abilityNameCH, abilityDescription, abilityDescriptionCH, thisForTruck,
                  valueDisplays));

// LoadData of a Truck card copies the two names, the two descriptions and the icon from here;
// `truckName` becomes the card's key.
DATA_ASSET(TruckDataSO, Resource,
           FIELDS(truckName, truckNameCH, truckDescription, truckDescriptionCH, truckIcon, truckRenderTexture, unlocked,
                  truckIndex));

// A card linked to a weapon copies the CH name, both descriptions and the icon, but not
// `weaponName`, so the card's own key has to be filled in separately.
DATA_ASSET(WeaponDetailDataSO, Resource,
           FIELDS(weaponName, weaponNameCH, weaponIcon, weaponDescription, weaponDescriptionCH, uiImageSizeMultiplier,
                  damageToBossPercent, thisWeaponLevel, thisWeaponType));
