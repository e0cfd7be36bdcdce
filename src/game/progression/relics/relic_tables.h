/*
 * Defines the relics as tables that are expanded several times with different ROW macros: once to
 * declare a count and an effect, once to register them and once to compute the effect. A new row
 * therefore brings its fields along, but anything the relic does on being gained has to be added
 * to RunTakingEffect. Keys and effect names are also looked up as text at run time, so renaming
 * one here does not make the compiler point out the strings that use it. Effects need not be 0
 * without copies: `priceCeilingMaxPrice` is 110 with none and 100 with one.
 */
#pragma once

// Every relic: its key, the field that holds its effect, and that effect with n copies held.
// The copies are counted in the field <key>Count.

// clang-format off
#define RELICS(ROW) \
    ROW(anchor,                anchorKillPercent,                         0.15f * n) \
    ROW(hourGlass,             hourGlassSpeedAdditional,                  0.15f * n) \
    ROW(coinsCollector,        coinsCollectorChance,                      0.15f * n) \
    ROW(gloves,                glovesCritChance,                          0.15f * n) \
    ROW(lubricatingOil,        lubricatingOilSpeedAdditionalPercentValue, 0.01f * n) \
    ROW(goldenBullet,          goldenBulletDamageAdditionalPercentValue,  0.2f * n) \
    ROW(discountCoupon,        discountCouponDiscountPercentValue,        0.1f * n) \
    ROW(telescope,             telescopeDamageAdditionalPercentValue,     0.1f * n) \
    ROW(aiLearning,            aiLearningAddValue,                        n) \
    ROW(anotherBottle,         anotherBottlePercentValue,                 0.1f * n) \
    ROW(bodyBomb,              bodyBombPercentValue,                      0.1f * n) \
    ROW(truckSpikes,           truckSpikesPercentValue,                   0.1f * n) \
    ROW(compensation,          compensationPercentValue,                  0.2f * n) \
    ROW(discountToday,         discountTodayPercentValue,                 0) \
    ROW(energyShield,          energyShieldPercentValue,                  0.2f * n) \
    ROW(machineOil,            machineOilValue,                           n) \
    ROW(sevenTimePass,         sevenTimePassValue,                        n) \
    ROW(fundsTransfer,         fundsTransferValue,                        0.1f * n) \
    ROW(giveaway,              giveawayValue,                             n) \
    ROW(goldenEgg,             goldenEggValue,                            0.1f * n) \
    ROW(hammer,                hammerStunChanceValue,                     0.1f * n) \
    ROW(insurance,             insuranceValue,                            n) \
    ROW(loneWolf,              loneWolfValue,                             0.5f * n) \
    ROW(ironShield,            ironShieldValue,                           0.2f * n) \
    ROW(overTimePay,           overTimePayValue,                          0.1f * n) \
    ROW(partner,               partnerAdditionalDamageValue,              0.05f * n) \
    ROW(piggyBank,             piggyBankPercentValue,                     0.1f * n) \
    ROW(radar,                 radarAdditionalRangeValue,                 2 * n) \
    ROW(rangeEnhancement,      rangeEnhancementAdditionalValue,           0.15f * n) \
    ROW(showcase,              showcaseDamageAdditionalValue,             0.05f * n) \
    ROW(battery,               batteryDamageAdditionalValue,              0.2f * n) \
    ROW(electronicTransformer, electronicTransformerDizzinessChanceValue, 0.1f * n) \
    ROW(supplyBox,             supplyBoxValue,                            n) \
    ROW(taxRefund,             taxRefundValue,                            n) \
    ROW(ironBlock,             ironBlockAddValue,                         0.2f * n) \
    ROW(steelBlock,            steelBlockAddValue,                        0.2f * n) \
    ROW(copperBlock,           copperBlockAddValue,                       0.2f * n) \
    ROW(magnesium,             magnesiumAddValue,                         0.2f * n) \
    ROW(ammonia,               ammoniaAddValue,                           0.2f * n) \
    ROW(carbonBlock,           carbonBlockAddValue,                       0.1f * n) \
    ROW(bestEmployeeAward,     bestEmployeeAwardAddValue,                 0.1f * n) \
    ROW(explorerMedal,         explorerMedalAddValue,                     0.1f * n) \
    ROW(whetstone,             whetstoneAddValue,                         0.01f * n) \
    ROW(elephant,              elephantAddValue,                          0.3f * n) \
    ROW(goldenDagger,          goldenDaggerAddValue,                      0.01f * n) \
    ROW(priceCeiling,          priceCeilingMaxPrice,                      110 - 10 * n) \
    ROW(windfall,              windfallChance,                            0.08f * n) \
    ROW(engineerCertificate,   engineerCertificateDevicePriceReduction,   5 * n) \
    ROW(workingGloves,         workingGlovesAddValue,                     0.3f * n) \
    ROW(heavyHoe,              heavyHoeAddValue,                          0.3f * n) \
    ROW(lifesavingHelmet,      lifesavingHelmetAddValue,                  0.3f * n) \
    ROW(luckyKey,              luckyKeyChance,                            0.1f * n)

// A key may stand in one table only. AddRelic offers the name to every holder, so a key found in
// two would be counted in both, and CopiesHeld would report 2 after a single gain. The two
// formulas with n + 1 give 1 without copies and 2 with the first, while the others start from 0.
// No formula has an upper limit: three miner lamps give 0.35 * 3 = 1.05. The formula is the body
// of a function returning float, so a whole number such as n + 1 is converted.
#define RAINBOW_RELICS(ROW) \
    ROW(goldenHoe,             goldenHoeCritChanceValue,                  0.2f * n) \
    ROW(minerLamp,             minerLampCritChanceValue,                  0.35f * n) \
    ROW(ironAx,                ironAxCritChanceValue,                     0.25f * n) \
    ROW(shotPutBall,           shotPutBallCritMultiplierValue,            n + 1) \
    ROW(windPower,             windPowerSpeedAdditionalValue,             0.35f * n) \
    ROW(gamingChair,           gamingChairSpeedMultiplierValue,           0.7f * n) \
    ROW(energyRouter,          energyRouterPowerValue,                    n + 1)

// The spelling of a key is part of its use: GetRelic must be given "bulletStuned" as written here
// to raise `bulletStunedCount`, and GetValueByString needs the name in the second column,
// `bulletStunedChance`. A wrong name raises no error; the first returns false and the second 0.
// Each copy adds 0.1, so three give 0.3 and ten reach 1, and the table does not stop there. A
// count below 0 makes the effect negative. Each row but the last needs its backslash, and a line
// comment between rows would swallow the rest of the table.
#define WEAPON_STATE_RELICS(ROW) \
    ROW(bulletStuned,          bulletStunedChance,                        0.1f * n) \
    ROW(bulletFragile,         bulletFragileChance,                       0.1f * n) \
    ROW(mechanicalFragile,     mechanicalFragileChance,                   0.1f * n) \
    ROW(mechanicalBleeding,    mechanicalBleedingChance,                  0.1f * n) \
    ROW(electronicSlowDown,    electronicSlowDownChance,                  0.1f * n) \
    ROW(electronicOnFire,      electronicOnFireChance,                    0.1f * n) \
    ROW(biochemistrySlowDown,  biochemistrySlowDownChance,                0.1f * n) \
    ROW(biochemistryFrozen,    biochemistryFrozenChance,                  0.1f * n) \
    ROW(energyStuned,          energyStunedChance,                        0.1f * n) \
    ROW(energyPoisoned,        energyPoisonedChance,                      0.1f * n)
// clang-format on
