// The error scene's service: it loads the error record that the request layer (or the scene loading)
// stored before moving here, shows it once the scene starts (unless a maintenance or update dialog is
// open), and lets a later failure of the run reach the error scene again once it has shown the record.
#pragma once

#include "foundation/core/Event.h"
#include "foundation/core/MonoSingleton.h"
#include "net/http/RpcSaveData.h"

// The event that carries an error record.
class ErrorDataEvent : public Event<RpcSaveData> {};

class ExitProxy : public MonoSingleton<ExitProxy> {
  public:
    RpcSaveData _SaveData;
    ErrorDataEvent _OnMessage;  // the scene binds ReceiveToLeave to it

    // Closes the alert and update dialogs and raises _OnMessage with the record, unless a maintenance or
    // update dialog is open.
    void ShowData();
    // Shows the record: with isGoToBoot 1 an alert whose "ok" restarts at the boot scene; otherwise an
    // alert whose button opens the record's address when it has one.
    void ReceiveToLeave(const RpcSaveData& data);

  protected:
    void Awake() override;
    void Start() override;
};
