// The engine's own calls that fire a fixed record of a fixed character (TriggerNPCRecord,
// TriggerNPCRecordImmediately, UseQuote and the like with constant arguments), read from the
// engine's source (JA2 Stracciatella, src/ at commit 442b71a1). Calls whose character or record
// is worked out at run time (the acting NPC, a scan by approach, the record after a prompt) are
// not here: no fixed record can be named for them.

#include "tables/engine_triggers.h"

#include <algorithm>

namespace GameCodes {
namespace {

// Sorted by character, then record. The situation is the engine's side of the call, noted in
// the engine's own terms.
constexpr EngineTrigger kEngineTriggers[] = {
    {57, 6, "MIGUEL", 401, "Dialogue_Control.cc", "HandleDialogue", "after a merc says quote 64 in response to Miguel"},
    {58, 1, "CARLOS", 4546, "Interface_Dialogue.cc", "DoneFadeInActionBasement", "fade-in after entering the Omerta rebel basement, if Carlos present"},
    {59, 0, "IRA", 726, "Soldier_Profile.cc", "RecruitRPC", "Ira recruited (PC script record 0)"},
    {64, 1, "SLAY", 5398, "Overhead.cc", "ProcessImplicationsOfPCAttack", "PC attacks neutral Slay, !FACT_155"},
    {68, 9, "IGGY", 1662, "OppList.cc", "ManSeesMan", "Iggy first-seen quote"},
    {69, 15, "VINCE", 3280, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_VINCE_BY_LOYALTY: 'else if (!CheckFact(FACT_VINCE_EXPLAINED_HAS_TO_CHARGE, ubTargetNPC))'"},
    {69, 16, "VINCE", 3287, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_VINCE_BY_LOYALTY: 'if ( CheckFact( FACT_LOYALTY_LOW, ubTargetNPC ) )'"},
    {69, 17, "VINCE", 3292, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_VINCE_BY_LOYALTY: 'else if ( CheckFact( FACT_LOYALTY_OKAY, ubTargetNPC ) )'"},
    {69, 18, "VINCE", 3320, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_VINCE_BY_LOYALTY: 'else'"},
    {69, 18, "VINCE", 3352, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_VINCE_BY_LOYALTY: 'else'"},
    {69, 19, "VINCE", 3308, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_VINCE_BY_LOYALTY: 'if ( CheckFact( FACT_LOYALTY_HIGH, ubTargetNPC ) && CheckFact( FACT_24_HOURS_SINCE_DOCTOR_TALKED_TO, ubTargetN'"},
    {69, 19, "VINCE", 3347, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_VINCE_BY_LOYALTY: 'else if (CheckFact(FACT_LOYALTY_HIGH, ubTargetNPC)               &&'"},
    {69, 20, "VINCE", 3314, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_VINCE_BY_LOYALTY: 'else'"},
    {69, 20, "VINCE", 3338, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_VINCE_BY_LOYALTY: 'else if ( CheckFact( FACT_WILLIS_HEARD_ABOUT_JOEY_RESCUE, ubTargetNPC ) )'"},
    {69, 21, "VINCE", 3276, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_VINCE_BY_LOYALTY: 'if( CheckFact( FACT_NPC_OWED_MONEY, ubTargetNPC ) && ( ubTargetNPC == VINCE ) )'"},
    {69, 21, "VINCE", 3332, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_VINCE_BY_LOYALTY: 'if ( CheckFact( FACT_WILLIS_GIVES_DISCOUNT, ubTargetNPC ) )'"},
    {69, 23, "VINCE", 4387, "Interface_Dialogue.cc", "DialogueMessageBoxCallBack", "yes/no box after MEDICAL_REQUESTOR: pay"},
    {69, 24, "VINCE", 4392, "Interface_Dialogue.cc", "DialogueMessageBoxCallBack", "yes/no box after … refuse"},
    {69, 25, "VINCE", 4406, "Interface_Dialogue.cc", "DialogueMessageBoxCallBack", "yes/no box after … one wounded"},
    {69, 26, "VINCE", 4402, "Interface_Dialogue.cc", "DialogueMessageBoxCallBack", "yes/no box after MEDICAL_REQUESTOR_2 yes, several wounded"},
    {69, 28, "VINCE", 3400, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action START_DOCTORING: 'if( CheckFact( FACT_PLAYER_STOLE_MEDICAL_SUPPLIES, ubTargetNPC ) )'"},
    {69, 34, "VINCE", 4413, "Interface_Dialogue.cc", "DialogueMessageBoxCallBack", "yes/no box after … no"},
    {69, 35, "VINCE", 3404, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action START_DOCTORING: 'else'"},
    {70, 1, "CONRAD", 4303, "Interface_Dialogue.cc", "DialogueMessageBoxCallBack", "yes/no box after REDUCE_CONRAD_SALARY_CONDITIONS: Yes"},
    {70, 2, "CONRAD", 4307, "Interface_Dialogue.cc", "DialogueMessageBoxCallBack", "yes/no box after … No"},
    {73, 10, "DARREL", 2463, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action HAVE_MARRIED_NPC_LEAVE_TEAM: 'if (pSoldier->ubProfile == FLO)'"},
    {75, 0, "QUEEN", 388, "Meanwhile.cc", "DoneFadeInMeanwhile", "meanwhile cut-scene fade-in; every ScheduleMeanwhileEvent passes trigger 0, npc QUEEN"},
    {75, 6, "QUEEN", 3264, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_ELLIOT_BY_SAM_DISABLED: 'if (IsThereAFunctionalSAMSiteInSector(gTacticalStatus.ubLastBattleSector))'"},
    {75, 7, "QUEEN", 3209, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_QUEEN_BY_CITIES_CONTROLLED: 'case 2:'"},
    {75, 7, "QUEEN", 3238, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_QUEEN_BY_SAM_SITES_CONTROLLED: 'case 1:'"},
    {75, 8, "QUEEN", 2430, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action NO_SCI_FI_END_MEANWHILE: 'else'"},
    {75, 8, "QUEEN", 3212, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_QUEEN_BY_CITIES_CONTROLLED: 'case 3:'"},
    {75, 8, "QUEEN", 3241, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_QUEEN_BY_SAM_SITES_CONTROLLED: 'case 2:'"},
    {75, 8, "QUEEN", 3429, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action QUEEN_DECIDE_WHICH_QUOTE_FOR_PLAYER_ATTACK: 'if( DidFirstBattleTakePlaceInThisTown( DRASSEN ) )'"},
    {75, 9, "QUEEN", 3215, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_QUEEN_BY_CITIES_CONTROLLED: 'case 4:'"},
    {75, 9, "QUEEN", 3244, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_QUEEN_BY_SAM_SITES_CONTROLLED: 'case 3:'"},
    {75, 9, "QUEEN", 3433, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action QUEEN_DECIDE_WHICH_QUOTE_FOR_PLAYER_ATTACK: 'else'"},
    {75, 10, "QUEEN", 3218, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_QUEEN_BY_CITIES_CONTROLLED: 'case 5:'"},
    {75, 11, "QUEEN", 3206, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_QUEEN_BY_CITIES_CONTROLLED: 'case 1:'"},
    {75, 11, "QUEEN", 3221, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_QUEEN_BY_CITIES_CONTROLLED: 'case 5:'"},
    {78, 20, "CARMEN", 2690, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action CHECK_LAST_TERRORIST_HEAD: 'if (gWorldSector == carmenSector)'"},
    {78, 21, "CARMEN", 2694, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action CHECK_LAST_TERRORIST_HEAD: 'else'"},
    {78, 28, "CARMEN", 1574, "OppList.cc", "ManSeesMan", "Carmen (neutral) sees Slay"},
    {78, 29, "CARMEN", 2231, "Overhead.cc", "HandlePlayerTeamMemberDeath", "Slay (on player team) dies while Carmen hunts him"},
    {78, 34, "CARMEN", 4691, "Interface_Dialogue.cc", "CarmenLeavesSectorCallback", "after Carmen walks off, world sector == carmenSector (San Mona)"},
    {78, 35, "CARMEN", 4695, "Interface_Dialogue.cc", "CarmenLeavesSectorCallback", "same, sector G9 (Cambria)"},
    {78, 36, "CARMEN", 4699, "Interface_Dialogue.cc", "CarmenLeavesSectorCallback", "same, sector C5"},
    {79, 4, "JOE", 1642, "OppList.cc", "ManSeesMan", "first-seen quote (not in meanwhile)"},
    {79, 32, "JOE", 3854, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_JOE_32_OR_33: 'if (gWorldSector.z > 0)'"},
    {79, 33, "JOE", 3858, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_JOE_32_OR_33: 'else'"},
    {80, 15, "STEVE", 3280, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_VINCE_BY_LOYALTY: 'else if (!CheckFact(FACT_VINCE_EXPLAINED_HAS_TO_CHARGE, ubTargetNPC))'"},
    {80, 16, "STEVE", 3287, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_VINCE_BY_LOYALTY: 'if ( CheckFact( FACT_LOYALTY_LOW, ubTargetNPC ) )'"},
    {80, 17, "STEVE", 3292, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_VINCE_BY_LOYALTY: 'else if ( CheckFact( FACT_LOYALTY_OKAY, ubTargetNPC ) )'"},
    {80, 18, "STEVE", 3320, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_VINCE_BY_LOYALTY: 'else'"},
    {80, 18, "STEVE", 3352, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_VINCE_BY_LOYALTY: 'else'"},
    {80, 19, "STEVE", 3308, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_VINCE_BY_LOYALTY: 'if ( CheckFact( FACT_LOYALTY_HIGH, ubTargetNPC ) && CheckFact( FACT_24_HOURS_SINCE_DOCTOR_TALKED_TO, ubTargetN'"},
    {80, 19, "STEVE", 3347, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_VINCE_BY_LOYALTY: 'else if (CheckFact(FACT_LOYALTY_HIGH, ubTargetNPC)               &&'"},
    {80, 20, "STEVE", 3314, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_VINCE_BY_LOYALTY: 'else'"},
    {80, 20, "STEVE", 3338, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_VINCE_BY_LOYALTY: 'else if ( CheckFact( FACT_WILLIS_HEARD_ABOUT_JOEY_RESCUE, ubTargetNPC ) )'"},
    {80, 21, "STEVE", 3276, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_VINCE_BY_LOYALTY: 'if( CheckFact( FACT_NPC_OWED_MONEY, ubTargetNPC ) && ( ubTargetNPC == VINCE ) )'"},
    {80, 21, "STEVE", 3332, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_VINCE_BY_LOYALTY: 'if ( CheckFact( FACT_WILLIS_GIVES_DISCOUNT, ubTargetNPC ) )'"},
    {80, 23, "STEVE", 4426, "Interface_Dialogue.cc", "DialogueMessageBoxCallBack", "yes/no box after MEDICAL_REQUESTOR: pay"},
    {80, 24, "STEVE", 4431, "Interface_Dialogue.cc", "DialogueMessageBoxCallBack", "yes/no box after … refuse"},
    {80, 25, "STEVE", 4445, "Interface_Dialogue.cc", "DialogueMessageBoxCallBack", "yes/no box after … one wounded"},
    {80, 26, "STEVE", 4441, "Interface_Dialogue.cc", "DialogueMessageBoxCallBack", "yes/no box after _2 yes, several wounded"},
    {80, 28, "STEVE", 3400, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action START_DOCTORING: 'if( CheckFact( FACT_PLAYER_STOLE_MEDICAL_SUPPLIES, ubTargetNPC ) )'"},
    {80, 30, "STEVE", 4452, "Interface_Dialogue.cc", "DialogueMessageBoxCallBack", "yes/no box after … no"},
    {80, 35, "STEVE", 3404, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action START_DOCTORING: 'else'"},
    {86, 14, "KINGPIN", 3574, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action KINGPIN_TRIGGER_25_OR_14: 'else'"},
    {86, 15, "KINGPIN", 3783, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_KINGPIN_IMPRESSED: 'if ( gfLastBoxingMatchWonByPlayer && !BoxerAvailable() )'"},
    {86, 25, "KINGPIN", 3570, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action KINGPIN_TRIGGER_25_OR_14: 'if ( CheckFact( FACT_KINGPIN_INTRODUCED_SELF, ubTargetNPC ) == TRUE)'"},
    {87, 12, "DARREN", 4318, "Interface_Dialogue.cc", "DialogueMessageBoxCallBack", "yes/no box after … No"},
    {87, 12, "DARREN", 4328, "Interface_Dialogue.cc", "DialogueMessageBoxCallBack", "yes/no box after … No"},
    {87, 13, "DARREN", 4314, "Interface_Dialogue.cc", "DialogueMessageBoxCallBack", "yes/no box after DARREN_REQUESTOR (bet on fight): Yes"},
    {87, 21, "DARREN", 116, "Boxing.cc", "BoxingPlayerDisqualified", "player boxer disqualified"},
    {87, 22, "DARREN", 106, "Boxing.cc", "EndBoxingMatch", "boxing match ends (won/lost set)"},
    {87, 23, "DARREN", 131, "Boxing.cc", "TriggerEndOfBoxingRecord", "TriggerEndOfBoxingRecord: won round"},
    {87, 24, "DARREN", 136, "Boxing.cc", "TriggerEndOfBoxingRecord", "TriggerEndOfBoxingRecord: lost round"},
    {87, 25, "DARREN", 3776, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_DARREN_OR_KINGPIN_IMPRESSED: 'if ( BoxerAvailable() )'"},
    {87, 30, "DARREN", 4324, "Interface_Dialogue.cc", "DialogueMessageBoxCallBack", "yes/no box after FIGHT_AGAIN_REQUESTOR: Yes"},
    {87, 31, "DARREN", 2950, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_SPIKE_OR_DARREN: 'if (1 <= room && room <= 3)'"},
    {88, 8, "MARIA", 2506, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_MARIA: 'if (!CheckFact(FACT_MARIA_ESCAPE_NOTICED, MARIA))'"},
    {88, 9, "MARIA", 2512, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_MARIA: 'if ( CheckFact( FACT_PLAYER_IN_SAME_ROOM, MARIA ) )'"},
    {88, 10, "MARIA", 2516, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_MARIA: 'else'"},
    {89, 12, "ANGEL", 1622, "OppList.cc", "ManSeesMan", "Angel sees Maria, Maria escorted to leather shop"},
    {89, 12, "ANGEL", 1900, "Overhead.cc", "HandleAtNewGridNo", "EPC Maria enters leather shop with Angel in room 2"},
    {89, 16, "ANGEL", 2484, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_ANGEL_16_OR_19: 'if (CheckFact( FACT_PLAYER_IN_SAME_ROOM, ANGEL ) )'"},
    {89, 17, "ANGEL", 2477, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_ANGEL_17_OR_18: 'else'"},
    {89, 18, "ANGEL", 2473, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_ANGEL_17_OR_18: 'if (CheckFact( FACT_ANGEL_SOLD_VEST, ANGEL ))'"},
    {89, 19, "ANGEL", 2488, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_ANGEL_16_OR_19: 'else'"},
    {89, 20, "ANGEL", 1631, "OppList.cc", "ManSeesMan", "Angel sees PC after leaving deed, not yet mentioned"},
    {89, 21, "ANGEL", 2499, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_ANGEL_21_OR_22: 'else'"},
    {89, 22, "ANGEL", 2495, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_ANGEL_21_OR_22: 'if (CheckFact( FACT_PLAYER_IN_SAME_ROOM, ANGEL ) )'"},
    {89, 22, "ANGEL", 3599, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_ANGEL_22_OR_24: 'if (CheckFact(FACT_ANGEL_LEFT_DEED, ubTargetNPC))'"},
    {89, 24, "ANGEL", 2537, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action ANGEL_LEAVES_DEED: 'if (bItemIn != NO_SLOT)'"},
    {89, 24, "ANGEL", 3603, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_ANGEL_22_OR_24: 'else'"},
    {89, 27, "ANGEL", 4334, "Interface_Dialogue.cc", "DialogueMessageBoxCallBack", "yes/no box after BUY_LEATHER_KEVLAR_VEST: Yes"},
    {89, 28, "ANGEL", 4338, "Interface_Dialogue.cc", "DialogueMessageBoxCallBack", "yes/no box after … No"},
    {90, 10, "JOEY", 1909, "Overhead.cc", "HandleAtNewGridNo", "Joey escorted near Martha in Cambria"},
    {93, 11, "SPIKE", 2955, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_SPIKE_OR_DARREN: 'if (1 <= room && room <= 3)'"},
    {95, 11, "KYLE", 668, "AIMain.cc", "FreeUpNPCFromPendingAction", "Kyle finished picking up money (pending action NPC_ACTION_KYLE_GETS_MONEY)"},
    {96, 7, "MICKY", 3711, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_MICKY_BY_SCI_FI: 'if ( gGameOptions.fSciFi )'"},
    {96, 8, "MICKY", 3715, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_MICKY_BY_SCI_FI: 'else'"},
    {97, 15, "SKYRIDER", 1883, "Overhead.cc", "HandleAtNewGridNo", "Skyrider escorted within 11 tiles of gridno 8842 (chopper)"},
    {98, 3, "PABLO", 5412, "Overhead.cc", "ProcessImplicationsOfPCAttack", "PC attacks Pablo after he was punished, !FACT_38"},
    {100, 15, "FATHER", 2640, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_FATHER_18_20_OR_15: 'else if (!CheckFact(FACT_134, FATHER))'"},
    {100, 18, "FATHER", 2632, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_FATHER_18_20_OR_15: 'if (!CheckFact(FACT_132, FATHER))'"},
    {100, 20, "FATHER", 2636, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_FATHER_18_20_OR_15: 'else if (!CheckFact(FACT_133, FATHER))'"},
    {100, 26, "FATHER", 2644, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_FATHER_18_20_OR_15: 'else'"},
    {107, 13, "MADAME", 2263, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_LAYLA_13_14_OR_15: 'if (CheckFact( FACT_CARLA_AVAILABLE, 0 ))'"},
    {107, 14, "MADAME", 2267, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_LAYLA_13_14_OR_15: 'else if (CheckFact( FACT_CINDY_AVAILABLE, 0))'"},
    {107, 14, "MADAME", 2328, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action POSSIBLY_ADVERTISE_CINDY: 'if ( CheckFact( FACT_CINDY_AVAILABLE, 0 ) )'"},
    {107, 15, "MADAME", 2271, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_LAYLA_13_14_OR_15: 'else if (CheckFact( FACT_BAMBI_AVAILABLE, 0))'"},
    {107, 15, "MADAME", 2334, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action POSSIBLY_ADVERTISE_BAMBI: 'if ( CheckFact( FACT_BAMBI_AVAILABLE, 0 ) )'"},
    {107, 16, "MADAME", 814, "NPC.cc", "NPCConsiderReceivingItemFromMerc", "Madame given $100/$200 and Carla available"},
    {107, 17, "MADAME", 821, "NPC.cc", "NPCConsiderReceivingItemFromMerc", "given $500/$1000, Cindy available"},
    {107, 18, "MADAME", 828, "NPC.cc", "NPCConsiderReceivingItemFromMerc", "given $300/$600, Bambi available"},
    {107, 19, "MADAME", 835, "NPC.cc", "NPCConsiderReceivingItemFromMerc", "given $400/$800, Maria quest in progress"},
    {107, 27, "MADAME", 2341, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action LAYLA_GIVEN_WRONG_AMOUNT_OF_CASH: 'if ( CheckFact( FACT_NO_GIRLS_AVAILABLE, 0 ) )'"},
    {107, 28, "MADAME", 2347, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action LAYLA_GIVEN_WRONG_AMOUNT_OF_CASH: 'else if ( CheckFact( FACT_CARLA_AVAILABLE, 0 ) )'"},
    {107, 29, "MADAME", 2356, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action LAYLAS_NEXT_LINE_AFTER_CARLA: 'if ( CheckFact( FACT_CINDY_AVAILABLE, 0 ) )'"},
    {107, 30, "MADAME", 2365, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action LAYLAS_NEXT_LINE_AFTER_CINDY: 'if ( CheckFact( FACT_BAMBI_AVAILABLE, 0 ) )'"},
    {107, 31, "MADAME", 2374, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action LAYLAS_NEXT_LINE_AFTER_BAMBI: 'if ( gubQuest[ QUEST_RESCUE_MARIA ] == QUESTINPROGRESS )'"},
    {107, 32, "MADAME", 2383, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action LAYLAS_NEXT_LINE_AFTER_MARIA: 'if ( CheckFact( FACT_MULTIPLE_MERCS_CLOSE, MADAME ) )'"},
    {108, 7, "YANNI", 3629, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_YANNI: 'else'"},
    {108, 8, "YANNI", 3625, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_YANNI: 'if ( CheckFact( FACT_CHALICE_STOLEN, 0 ) == TRUE )'"},
    {109, 17, "MARTHA", 2373, "Overhead.cc", "HandleNPCTeamMemberDeath", "Joey dies where Martha can see"},
    {114, 18, "PACOS", 4684, "Overhead.cc", "CheckForEndOfBattle", "first battle won (FACT_FIRST_BATTLE_BEING_FOUGHT)"},
    {115, 8, "GERARD", 4466, "Interface_Dialogue.cc", "DialogueMessageBoxCallBack", "yes/no box after … No"},
    {115, 9, "GERARD", 4462, "Interface_Dialogue.cc", "DialogueMessageBoxCallBack", "yes/no box after BUY_VEHICLE_REQUESTOR: Yes"},
    {117, 10, "HANS", 2311, "Overhead.cc", "HandleNPCTeamMemberDeath", "Brenda dies within 12 tiles of neutral Hans"},
    {117, 14, "HANS", 3981, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_HANS_BY_ROOM: 'else'"},
    {117, 18, "HANS", 3977, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_HANS_BY_ROOM: 'if (GetRoom(gpSrcSoldier->sGridNo) == 49)'"},
    {118, 9, "JOHN", 3641, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_MARY_OR_JOHN_RECORD_9: 'else'"},
    {118, 10, "JOHN", 3655, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_MARY_OR_JOHN_RECORD_10: 'else'"},
    {118, 12, "JOHN", 1702, "Overhead.cc", "HandleJohnArrival", "John arrives, Mary dead/absent"},
    {118, 13, "JOHN", 1698, "Overhead.cc", "HandleJohnArrival", "John arrives, Mary alive"},
    {119, 9, "MARY", 3637, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_MARY_OR_JOHN_RECORD_9: 'if ( pSoldier && pSoldier->bLife >= OKLIFE )'"},
    {119, 10, "MARY", 3651, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_MARY_OR_JOHN_RECORD_10: 'if ( pSoldier && pSoldier->bLife >= OKLIFE )'"},
    {119, 13, "MARY", 1654, "Overhead.cc", "HandleMaryArrival", "Mary arrives at destination (FACT_MARY_OR_JOHN_ARRIVED)"},
    {121, 6, "SERGEANT", 4476, "Interface_Dialogue.cc", "DialogueMessageBoxCallBack", "yes/no box after … No"},
    {121, 7, "SERGEANT", 4472, "Interface_Dialogue.cc", "DialogueMessageBoxCallBack", "yes/no box after KROTT_REQUESTOR: Yes"},
    {121, 11, "SERGEANT", 3721, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_KROTT_11_OR_12: 'if ( CheckFact( FACT_KROTT_GOT_ANSWER_NO, SERGEANT ) )'"},
    {121, 12, "SERGEANT", 3725, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_KROTT_11_OR_12: 'else'"},
    {131, 14, "WALTER", 1564, "Interface_Dialogue.cc", "WalterGivenMoney", "Walter given money (initially / later)"},
    {131, 15, "WALTER", 1564, "Interface_Dialogue.cc", "WalterGivenMoney", "Walter given money (initially / later)"},
    {131, 16, "WALTER", 1560, "Interface_Dialogue.cc", "WalterGivenMoney", "Walter given money, bribe complete"},
    {134, 16, "BREWSTER", 4017, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_BREWSTER_BY_WARDEN_PROXIMITY: 'if ( sGridNo != NOWHERE && PythSpacesAway( pSoldier->sGridNo, sGridNo ) <= 10 )'"},
    {134, 17, "BREWSTER", 4021, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_BREWSTER_BY_WARDEN_PROXIMITY: 'else'"},
    {135, 1, "ELLIOT", 3423, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action ELLIOT_DECIDE_WHICH_QUOTE_FOR_PLAYER_ATTACK: 'else'"},
    {135, 2, "ELLIOT", 3268, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_ELLIOT_BY_SAM_DISABLED: 'else'"},
    {135, 2, "ELLIOT", 3415, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action ELLIOT_DECIDE_WHICH_QUOTE_FOR_PLAYER_ATTACK: 'if( DidFirstBattleTakePlaceInThisTown( DRASSEN ) )'"},
    {135, 3, "ELLIOT", 3419, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action ELLIOT_DECIDE_WHICH_QUOTE_FOR_PLAYER_ATTACK: 'else if( DidFirstBattleTakePlaceInThisTown( CAMBRIA ) )'"},
    {135, 4, "ELLIOT", 1642, "OppList.cc", "ManSeesMan", "first-seen quote (not in meanwhile)"},
    {135, 6, "ELLIOT", 3253, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_ELLIOT_BY_BATTLE_RESULT: 'if ( gTacticalStatus.fLastBattleWon )'"},
    {135, 8, "ELLIOT", 3257, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_ELLIOT_BY_BATTLE_RESULT: 'else'"},
    {136, 6, "DEREK", 221, "End_Game.cc", "DoneFadeInKilledQueen", "fade-in after Queen killed"},
    {136, 8, "DEREK", 3798, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action ENDGAME_STATE_1: 'if ( gubQuest[ 15 ] == QUESTINPROGRESS )'"},
    {146, 14, "MADLAB", 2840, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action MADLAB_GIVEN_GUN: 'if ( CheckFact( FACT_MADLAB_EXPECTING_VIDEO_CAMERA, 0 ) )'"},
    {146, 17, "MADLAB", 2852, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action MADLAB_GIVEN_CAMERA: 'if ( CheckFact( FACT_MADLAB_EXPECTING_FIREARM, 0 ) )'"},
    {146, 18, "MADLAB", 2844, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action MADLAB_GIVEN_GUN: 'else'"},
    {146, 18, "MADLAB", 2856, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action MADLAB_GIVEN_CAMERA: 'else'"},
    {146, 31, "MADLAB", 3995, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_MADLAB_31: 'else'"},
    {146, 32, "MADLAB", 4006, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_MADLAB_32: 'else'"},
    {147, 7, "KEITH", 2655, "NPC.cc", "HandleShopKeepHasBeenShutDown", "Keith shop with low loyalty"},
    {147, 11, "KEITH", 2648, "NPC.cc", "HandleShopKeepHasBeenShutDown", "talk to Keith when FACT_KEITH_OUT_OF_BUSINESS"},
    {148, 15, "MATT", 2828, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_MATT: 'if ( CheckFact( FACT_DYNAMO_IN_J9, MATT ) )'"},
    {148, 16, "MATT", 2832, "Interface_Dialogue.cc", "HandleNPCDoAction", "script action TRIGGER_MATT: 'else if ( CheckFact( FACT_DYNAMO_ALIVE, MATT ) )'"},
    {150, 11, "DARYL", 4494, "Interface_Dialogue.cc", "DialogueMessageBoxCallBack", "yes/no box after TRIGGER_MARRY_DARYL_PROMPT: Yes"},
    {150, 12, "DARYL", 4498, "Interface_Dialogue.cc", "DialogueMessageBoxCallBack", "yes/no box after … No"},
    {155, 10, "MANNY", 2346, "Overhead.cc", "HandleNPCTeamMemberDeath", "T-Rex dies, Manny in sector"},
};

} // namespace

// The whole table in its sorted order, for callers that list or count the triggers. The span
// points at constant data and stays valid for the whole run. One record may fill several
// neighbouring rows, one for each place in the engine that fires it, so the number of rows is not
// the number of records.
std::span<const EngineTrigger> engineTriggers()
{
    return kEngineTriggers;
}

// Finds the rows of one record by binary search, which works only while the table stays sorted by
// character and then by record. A row put in the wrong place raises no error: the search may
// simply miss it, or miss its neighbours. Examples: (75, 8) gives four rows, (69, 18) gives two,
// and (69, 22) gives an empty span, as the table goes from record 21 of that character straight to
// 23. Any numbers may be passed; a pair outside the table's range, negative ones included, gives
// an empty span.
std::span<const EngineTrigger> engineTriggersOf(int profile, int record)
{
    // The search needs a value of the row type to compare with, so a probe row is made with just
    // the two key fields filled in. Its text fields are null and its line is 0; they are never
    // read, as the comparison looks at the character and record alone. A comparison that also read
    // the texts would meet these null pointers. The probe lives until the end of this statement,
    // which is enough, since the two results point into the table and not at the probe.
    const auto [first, last] = std::equal_range(std::begin(kEngineTriggers), std::end(kEngineTriggers),
                                                EngineTrigger{profile, record, nullptr, 0, nullptr, nullptr, nullptr},
                                                [](const EngineTrigger& a, const EngineTrigger& b) {
                                                    // The character decides first and the record only
                                                    // breaks ties: (79, 33) comes before (80, 15)
                                                    // although 33 is greater than 15. This has to be the
                                                    // very order in which the table is written. Both
                                                    // tests use a strict <, so two rows with the same
                                                    // pair are less in neither direction and count as
                                                    // equal, which is what lets equal_range return them
                                                    // together. File and line take no part, so rows of
                                                    // one record keep the order they have in the table.
                                                    return a.profile != b.profile ? a.profile < b.profile
                                                                                  : a.record < b.record;
                                                });
    // The ends are plain pointers into the array, the second one past the last match, so the span
    // copies no rows and outlives the call. Without a match both point at the place where the pair
    // would stand, and the span has length 0: for (69, 22) that place is the row of record 23.
    // Callers should therefore test for empty before taking the first row.
    return {first, last};
}

// Tells whether the table has at least one row for the pair, using the same search as
// engineTriggersOf, so the two cannot disagree. True for (79, 32), false for (79, 7). False means
// only that no row names this pair; it does not prove that the engine never reaches the record,
// since calls that work out their character or record while the game runs have no row. A caller
// that also needs the places should call engineTriggersOf once and test its span, which saves a
// second search.
bool engineFiresRecord(int profile, int record)
{
    return !engineTriggersOf(profile, record).empty();
}

// Builds a short reference to the engine's source in the form file:line function; the first row of
// the table gives "Dialogue_Control.cc:401 HandleDialogue". The line number belongs to the engine
// revision named at the head of the table, so in another revision the function name is the surer
// guide. The result is not translated, as its parts are names from source code. It is a new string
// that owns its text and does not depend on the row afterwards.
QString enginePlace(const EngineTrigger& trigger)
{
    // fromLatin1 suits these two columns because file and function names in the table are plain
    // ASCII. It would not do for the column with the situation, where some rows contain the
    // character "…", which Latin-1 does not have. The separators are char16_t literals, so they
    // join the QString parts as UTF-16 units without any conversion from 8-bit text.
    return QString::fromLatin1(trigger.file) + u':' + QString::number(trigger.line) + u' '
           + QString::fromLatin1(trigger.function);
}

} // namespace GameCodes
