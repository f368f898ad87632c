"""The drying line: the garden, the rack and the weather."""
