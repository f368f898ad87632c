"""The screens for parents: the settings and info panels, and the popups."""
