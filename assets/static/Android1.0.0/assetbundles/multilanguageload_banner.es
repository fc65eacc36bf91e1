{
  "name": "multilanguageload_banner.es",
  "assets": [
    {
      "name": "Banner",
      "kind": "sprite",
      "width": 900,
      "height": 140,
      "texture": "Banner_es"
    },
    {
      "name": "BannerPictures",
      "kind": "spriteparameter",
      "data": {
        "_SpriteList": [
          {
            "_Key": "corner",
            "_Sprite": {
              "name": "BannerCorner_es",
              "width": 96,
              "height": 96
            }
          }
        ]
      }
    }
  ]
}
