"""The bathroom: the room, the tub with its fittings, and what stands in the cupboard."""

SHEET = "bathroom_UntitledSheet.plist"
