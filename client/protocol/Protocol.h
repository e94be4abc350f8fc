// The game protocol in one include.
#pragma once

#include "client/protocol/GameProtocol.h"
#include "client/protocol/FixedText.h"
#include "client/protocol/RequestRecords.h"
#include "client/protocol/ReplyRecords.h"
#include "client/protocol/ByteReader.h"
#include "client/protocol/ByteWriter.h"
#include "client/protocol/RequestCodec.h"
#include "client/protocol/ReplyCodec.h"
#include "client/protocol/BoundedScan.h"
#include "client/protocol/IssueText.h"
#include "client/protocol/DrawText.h"
#include "client/protocol/PickText.h"
