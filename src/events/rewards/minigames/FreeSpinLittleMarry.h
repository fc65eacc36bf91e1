// The free-spin variant of Zovavu Vozu: its entry ("/api/littleMarry/entry") lists the board's free-spin
// rewards and its spin ("/api/littleMarry/spin") is announced; the panel holds the pictures and reward
// templates by key. Each entry answer replaces the list, so that a second visit does not show the rewards
// twice.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class RpcRequester;
class FreeSpinRewardInfoParameter;

struct FreeSpinRewardInfo {
    std::string type;
    std::string gameId;
    int32_t value = 0;
};

class FreeSpinLittleMarryProxy : public MonoSingleton<FreeSpinLittleMarryProxy> {
  public:
    std::vector<FreeSpinRewardInfo> _FreeSpinRewardInfoList;

    void AddRewardInfo(const platform::Json& dic);
};

class FreeSpinRequest : public platform::Component {
  public:
    static constexpr const char* kEntryPath = "/api/littleMarry/entry";
    static constexpr const char* kSpinPath = "/api/littleMarry/spin";

    platform::Ref<RpcRequester> _RpcRequester;
    Event<> _OnReceiveEntry, _OnReceiveSpin;

    void GetFreeSpinLittleMarryRewardRequest();
    void FreeSpinLittleMarrySpinRequest();
    // The entry answer: its "roll" rewards replace the list; nothing is raised without one.
    void SetEntry(const platform::Json& answer);
};

class FreeSpinLittleMarryPanel : public platform::Component {
  public:
    std::shared_ptr<const FreeSpinRewardInfoParameter> _parameter;
};
