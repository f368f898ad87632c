#pragma once

// These three carry no object.
inline constexpr char NOTIFY_EnterBackground[] = "NOTIFY_EnterBackground";
inline constexpr char NOTIFY_EnterForeground[] = "NOTIFY_EnterForeground";
/// A panel has opened, so a press that is under way must not end in a release.
inline constexpr char NOTIFY_DisablePropagateEvent[] = "NOTIFY_DisablePropagateEvent";

// These four carry a KORVO_NotifyResponse.
inline constexpr char NOTIFY_ResponseMessage[] = "NOTIFY_ResponseMessage";
inline constexpr char NOTIFY_Facebook[] = "NOTIFY_Facebook";
inline constexpr char NOTIFY_DeepLink_Open[] = "NOTIFY_DeepLink_Open";
inline constexpr char NOTIFY_OnDemandResources[] = "NOTIFY_OnDemandResources";
