/*
 * Raises the open event first, then clears the flag and shows the waiting layer.
 */
#include "events/boards/BingoQuestMainPanel.h"

#include "platform/core/SceneObject.h"

void BingoQuestMainPanel::OpenPanel() {
    _OnOpenPanel.Invoke();
    _isBingoInfoArrived = false;
    if (_waitingLayer) _waitingLayer->SetActive(true);
}
