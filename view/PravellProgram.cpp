/*
 * The two program tables, each read by the one shared implementation.
 */
#include "PravellProgram.h"

#include "AfxDefs.h"

const PravellProgram kPravell4{
    "Pravell4",
    kFourLineStar,
    WS_MAXIMIZE | WS_CAPTION | FWS_ADDTOTITLE,
    true,
};

const PravellProgram kPravell6{
    "Pravell6",
    kSixLineStar,
    FWS_ADDTOTITLE,
    false,
};
