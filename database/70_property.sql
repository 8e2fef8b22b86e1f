/* Property register: the club's items with their inventory numbers. */
