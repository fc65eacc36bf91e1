// The lobby's gifts and links: the gift button ("GiftButton") runs the gift entry (the refusal alert
// "GiftAlert" when the player may not send) and opens the gift panel ("GiftPanel": the receiver box
// with the players gifts went to, the transfer panel "Transfer", the pending gifts with their code panel
// "Messages", the log "Log"); the referral button ("ReferButton") opens the referral page
// ("ReferLinkPanel": the own invite link with its share and copy buttons and the stages "Stages/Stage0"..)
// through its download gate; the social-connect reminder ("ConnectFacebookHint") queues itself on
// arriving from "Boot", at a large credit and when asked; the cloud messages' prompts
// ("InviteMessagePrompt", "PresentMessagePrompt"); and the link reward service, whose rewards go to the
// reward display.
#pragma once

#include "platform/core/SceneObject.h"

class GlixPlusModuleProxy;
class SlotsMachine;

namespace scenes {

inline constexpr const char* kGiftButton = "GiftButton";
inline constexpr const char* kGiftPanel = "GiftPanel";
inline constexpr const char* kGiftAlertPanel = "GiftAlert";
inline constexpr const char* kReferButton = "ReferButton";
inline constexpr const char* kReferLinkPanel = "ReferLinkPanel";
inline constexpr const char* kConnectFacebookHint = "ConnectFacebookHint";
inline constexpr const char* kInviteMessagePrompt = "InviteMessagePrompt";
inline constexpr const char* kPresentMessagePrompt = "PresentMessagePrompt";
inline constexpr const char* kGiftsLinksServices = "GiftsLinksServices";
inline constexpr int kGiftShownRows = 6;  // the rows a gift list shows

void BuildLobbyGiftsLinks(platform::SceneObject& canvas);
// A purchase of Kelvo (gold, or a lottery bet) asks the lobby's social-connect reminder for its buy-Kelvo
// view, which offers an account not yet connected the connection that keeps what was bought; nothing
// outside the lobby.
void AskBuyKelvoHint();
// A slot machine's social-connect reminder on its `canvas`: a spin the machine refuses for lack of credit
// goes to the event hub, whose out-of-coins event asks for the out-of-chips reminder.
void BuildMachineConnectHint(platform::SceneObject& canvas, SlotsMachine& machine, GlixPlusModuleProxy& hub);

}  // namespace scenes
