<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>BlobEditer</name>
    <message>
        <source>Binary data</source>
        <translation>二進位資料</translation>
    </message>
</context>
<context>
    <name>DataChart</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>DynamicChart</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Input Voltage</source>
        <translation>輸入電壓</translation>
    </message>
    <message>
        <source>Input Abnormal Voltage</source>
        <translation>輸入異常電壓</translation>
    </message>
    <message>
        <source>Output Voltage</source>
        <translation>輸出電壓</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>負載率</translation>
    </message>
    <message>
        <source>Input Frequency</source>
        <translation>輸入頻率</translation>
    </message>
    <message>
        <source>Battery Voltage</source>
        <translation>電池電壓</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Battery Capacity</source>
        <translation>電池容量</translation>
    </message>
    <message>
        <source>SurplusTime</source>
        <translation>剩餘時間</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Beeper Alarm</source>
        <translation>蜂鳴器警報</translation>
    </message>
    <message>
        <source>Beeper Close</source>
        <translation>蜂鳴器關閉</translation>
    </message>
    <message>
        <source>Beeper Turn On</source>
        <translation>蜂鳴器開啟</translation>
    </message>
    <message>
        <source>Shutdown Active</source>
        <translation>關機進行中</translation>
    </message>
    <message>
        <source>Test in Progress</source>
        <translation>測試進行中</translation>
    </message>
    <message>
        <source>UPS Type</source>
        <translation>UPS類型</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在線式</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>離線式</translation>
    </message>
    <message>
        <source>UPS Status</source>
        <translation>UPS狀態</translation>
    </message>
    <message>
        <source>UPS Normal</source>
        <translation>UPS正常</translation>
    </message>
    <message>
        <source>UPS Fault</source>
        <translation>UPS故障</translation>
    </message>
    <message>
        <source>UPS Operating Mode</source>
        <translation>UPS工作模式</translation>
    </message>
    <message>
        <source>Inverter Mode</source>
        <translation>逆變模式</translation>
    </message>
    <message>
        <source>Bypass Mode</source>
        <translation>旁路模式</translation>
    </message>
    <message>
        <source>Buck Active</source>
        <translation>降壓運作</translation>
    </message>
    <message>
        <source>Battery Low</source>
        <translation>電池電壓低</translation>
    </message>
    <message>
        <source>Utility Status</source>
        <translation>市電狀態</translation>
    </message>
    <message>
        <source>Utility Normal</source>
        <translation>市電正常</translation>
    </message>
    <message>
        <source>Utility Fault</source>
        <translation>市電異常</translation>
    </message>
    <message>
        <source>Rating Voltage</source>
        <translation>額定電壓</translation>
    </message>
    <message>
        <source>Rating Current</source>
        <translation>額定電流</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>製造商</translation>
    </message>
    <message>
        <source>UPS Model</source>
        <translation>UPS型號</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>R Phase Input Voltage</source>
        <translation>R相輸入電壓</translation>
    </message>
    <message>
        <source>S Phase Input Voltage</source>
        <translation>S相輸入電壓</translation>
    </message>
    <message>
        <source>T Phase Input Voltage</source>
        <translation>T相輸入電壓</translation>
    </message>
    <message>
        <source>R Phase Bypass Voltage</source>
        <translation>R相旁路電壓</translation>
    </message>
    <message>
        <source>S Phase Bypass Voltage</source>
        <translation>S相旁路電壓</translation>
    </message>
    <message>
        <source>T Phase Bypass Voltage</source>
        <translation>T相旁路電壓</translation>
    </message>
    <message>
        <source>R Phase Output Voltage</source>
        <translation>R相輸出電壓</translation>
    </message>
    <message>
        <source>S Phase Output Voltage</source>
        <translation>S相輸出電壓</translation>
    </message>
    <message>
        <source>T Phase Output Voltage</source>
        <translation>T相輸出電壓</translation>
    </message>
    <message>
        <source>Loading Of R</source>
        <translation>R相負載</translation>
    </message>
    <message>
        <source>Loading Of S</source>
        <translation>S相負載</translation>
    </message>
    <message>
        <source>Loading Of T</source>
        <translation>T相負載</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>剩餘時間</translation>
    </message>
    <message>
        <source>Charge Current</source>
        <translation>充電電流</translation>
    </message>
    <message>
        <source>C</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>Bypass Frequency</source>
        <translation>旁路頻率</translation>
    </message>
    <message>
        <source>Output Frequency</source>
        <translation>輸出頻率</translation>
    </message>
    <message>
        <source>Run Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Operating</source>
        <translation>運轉</translation>
    </message>
    <message>
        <source>Rectifier Status</source>
        <translation>整流器狀態</translation>
    </message>
    <message>
        <source>Battery Charging Status</source>
        <translation>電池充電狀態</translation>
    </message>
    <message>
        <source>Float Charge</source>
        <translation>浮充</translation>
    </message>
    <message>
        <source>Boost Charge</source>
        <translation>均充</translation>
    </message>
    <message>
        <source>System Status</source>
        <translation>系統狀態</translation>
    </message>
    <message>
        <source>AC Normal</source>
        <translation>交流正常</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>電池供電</translation>
    </message>
    <message>
        <source>Three in Three out</source>
        <translation>三進三出</translation>
    </message>
    <message>
        <source>Three in One out</source>
        <translation>三進單出</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>電池電壓低</translation>
    </message>
    <message>
        <source>Low Battery Shutdown</source>
        <translation>電池電壓低關機</translation>
    </message>
    <message>
        <source>Rectifier Rotation Error</source>
        <translation>整流器相序錯誤</translation>
    </message>
    <message>
        <source>Inverter Status</source>
        <translation>逆變器狀態</translation>
    </message>
    <message>
        <source>Static Switch Status</source>
        <translation>靜態開關狀態</translation>
    </message>
    <message>
        <source>Bypass AC Status</source>
        <translation>旁路交流狀態</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>異常</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Bypass Breaker Status</source>
        <translation>旁路開關狀態</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>斷開</translation>
    </message>
    <message>
        <source>On</source>
        <translation>閉合</translation>
    </message>
    <message>
        <source>Bypass Frequency Fail</source>
        <translation>旁路頻率異常</translation>
    </message>
    <message>
        <source>Short Circuit Shutdown</source>
        <translation>短路關機</translation>
    </message>
    <message>
        <source>Over Temperature Shutdown</source>
        <translation>過溫關機</translation>
    </message>
    <message>
        <source>Fail Shutdown</source>
        <translation>故障關機</translation>
    </message>
    <message>
        <source>Over Load Shutdown</source>
        <translation>過載關機</translation>
    </message>
    <message>
        <source>Bypass Breaker on Shutdown</source>
        <translation>旁路開關閉合關機</translation>
    </message>
    <message>
        <source>High DC Shutdown</source>
        <translation>直流過壓關機</translation>
    </message>
    <message>
        <source>EPO</source>
        <translation>緊急關機</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>異常</translation>
    </message>
    <message>
        <source>Rect. Voltage</source>
        <translation>整流電壓</translation>
    </message>
    <message>
        <source>Rect. Frequency</source>
        <translation>整流頻率</translation>
    </message>
    <message>
        <source>Bypass Voltage</source>
        <translation>旁路電壓</translation>
    </message>
    <message>
        <source>Power Rating</source>
        <translation>額定功率</translation>
    </message>
    <message>
        <source>Buzzer alarm close</source>
        <translation>蜂鳴器警報關閉</translation>
    </message>
    <message>
        <source>Buzzer alarm turn on</source>
        <translation>蜂鳴器警報開啟</translation>
    </message>
    <message>
        <source>Shutdown mode inactive</source>
        <translation>關機模式解除</translation>
    </message>
    <message>
        <source>Shutdown mode active</source>
        <translation>關機模式啟動</translation>
    </message>
    <message>
        <source>Test in progress disappeared</source>
        <translation>測試結束</translation>
    </message>
    <message>
        <source>Test in progress happen</source>
        <translation>測試開始</translation>
    </message>
    <message>
        <source>Online UPS</source>
        <translation>在線式UPS</translation>
    </message>
    <message>
        <source>Backup UPS</source>
        <translation>離線式UPS</translation>
    </message>
    <message>
        <source>UPS normal</source>
        <translation>UPS正常</translation>
    </message>
    <message>
        <source>UPS fault</source>
        <translation>UPS故障</translation>
    </message>
    <message>
        <source>UPS inverter mode</source>
        <translation>UPS逆變模式</translation>
    </message>
    <message>
        <source>UPS bypass mode</source>
        <translation>UPS旁路模式</translation>
    </message>
    <message>
        <source>Battery voltage normal</source>
        <translation>電池電壓正常</translation>
    </message>
    <message>
        <source>Battery voltage low</source>
        <translation>電池電壓低</translation>
    </message>
    <message>
        <source>Utility supply normal</source>
        <translation>市電恢復正常</translation>
    </message>
    <message>
        <source>Utility supply fault</source>
        <translation>市電異常</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Rectifier run stop</source>
        <translation>整流器停止</translation>
    </message>
    <message>
        <source>Rectifier operating</source>
        <translation>整流器運轉</translation>
    </message>
    <message>
        <source>Battery float charge</source>
        <translation>電池浮充</translation>
    </message>
    <message>
        <source>Battery boost charge</source>
        <translation>電池均充</translation>
    </message>
    <message>
        <source>Systen AC normal</source>
        <translation>系統交流正常</translation>
    </message>
    <message>
        <source>System backup up</source>
        <translation>系統電池供電</translation>
    </message>
    <message>
        <source>Three in three out</source>
        <translation>三進三出</translation>
    </message>
    <message>
        <source>Three in one out</source>
        <translation>三進單出</translation>
    </message>
    <message>
        <source>Battery normal</source>
        <translation>電池正常</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>電池電壓低</translation>
    </message>
    <message>
        <source>Low battery shutdown disappeared</source>
        <translation>電池電壓低關機解除</translation>
    </message>
    <message>
        <source>Low battery shutdown happen</source>
        <translation>電池電壓低關機</translation>
    </message>
    <message>
        <source>Rectifier rotation error disappeared</source>
        <translation>整流器相序錯誤解除</translation>
    </message>
    <message>
        <source>Rectifier rotation error happen</source>
        <translation>整流器相序錯誤</translation>
    </message>
    <message>
        <source>Inverter run stop</source>
        <translation>逆變器停止</translation>
    </message>
    <message>
        <source>Inverter operating</source>
        <translation>逆變器運轉</translation>
    </message>
    <message>
        <source>Static switch in bypass mode</source>
        <translation>靜態開關處於旁路模式</translation>
    </message>
    <message>
        <source>Static switch in inverter mode</source>
        <translation>靜態開關處於逆變模式</translation>
    </message>
    <message>
        <source>Bypass AC abnormal</source>
        <translation>旁路交流異常</translation>
    </message>
    <message>
        <source>Bypass AC normal</source>
        <translation>旁路交流正常</translation>
    </message>
    <message>
        <source>Bypass breaker open</source>
        <translation>旁路開關斷開</translation>
    </message>
    <message>
        <source>Bypass breaker on</source>
        <translation>旁路開關閉合</translation>
    </message>
    <message>
        <source>Bypass frequency normal</source>
        <translation>旁路頻率正常</translation>
    </message>
    <message>
        <source>Bypass frequency abnormal</source>
        <translation>旁路頻率異常</translation>
    </message>
    <message>
        <source>Short circuit shutdown disappeared</source>
        <translation>短路關機解除</translation>
    </message>
    <message>
        <source>Short circuit shutdown happen</source>
        <translation>短路關機</translation>
    </message>
    <message>
        <source>Over temperature shutdown disappeared</source>
        <translation>過溫關機解除</translation>
    </message>
    <message>
        <source>Over temperature shutdown happen</source>
        <translation>過溫關機</translation>
    </message>
    <message>
        <source>Fail shutdown disappeared</source>
        <translation>故障關機解除</translation>
    </message>
    <message>
        <source>Fail shutdown happen</source>
        <translation>故障關機</translation>
    </message>
    <message>
        <source>Over load shutdown disappeared</source>
        <translation>過載關機解除</translation>
    </message>
    <message>
        <source>Over load shutdown happen</source>
        <translation>過載關機</translation>
    </message>
    <message>
        <source>Bypass breaker on shutdown disappeared</source>
        <translation>旁路開關閉合關機解除</translation>
    </message>
    <message>
        <source>Bypass breaker on shutdown happen</source>
        <translation>旁路開關閉合關機</translation>
    </message>
    <message>
        <source>High DC disappeared</source>
        <translation>直流過壓解除</translation>
    </message>
    <message>
        <source>High DC happen</source>
        <translation>直流過壓</translation>
    </message>
    <message>
        <source>EPO disappeared</source>
        <translation>緊急關機解除</translation>
    </message>
    <message>
        <source>EPO happen</source>
        <translation>緊急關機</translation>
    </message>
    <message>
        <source>Utility normal</source>
        <translation>市電正常</translation>
    </message>
    <message>
        <source>Utility fail</source>
        <translation>市電故障</translation>
    </message>
    <message>
        <source>Shutdown inactive</source>
        <translation>關機解除</translation>
    </message>
    <message>
        <source>Shutdown active</source>
        <translation>關機啟動</translation>
    </message>
    <message>
        <source>Battery test command</source>
        <translation>電池測試命令</translation>
    </message>
    <message>
        <source>Buzzer close command</source>
        <translation>關閉蜂鳴器命令</translation>
    </message>
    <message>
        <source>Cancel test command</source>
        <translation>取消測試命令</translation>
    </message>
    <message>
        <source>Cancel shutdown command</source>
        <translation>取消關機命令</translation>
    </message>
    <message>
        <source>UPS shutdown command</source>
        <translation>UPS關機命令</translation>
    </message>
    <message>
        <source>UPS standby command</source>
        <translation>UPS待機命令</translation>
    </message>
    <message>
        <source>Schedule start UPS command</source>
        <translation>排程開啟UPS命令</translation>
    </message>
    <message>
        <source>Schedule shutdown UPS command</source>
        <translation>排程關閉UPS命令</translation>
    </message>
    <message>
        <source>Schedule test command</source>
        <translation>排程測試命令</translation>
    </message>
    <message>
        <source>UPS connected</source>
        <translation>UPS已連線</translation>
    </message>
    <message>
        <source>UPS unconnected</source>
        <translation>UPS未連線</translation>
    </message>
    <message>
        <source>This is test SMS!</source>
        <translation>這是一則測試簡訊！</translation>
    </message>
    <message>
        <source>This is test Email</source>
        <translation>這是一封測試郵件</translation>
    </message>
    <message>
        <source>Shutdown OS</source>
        <translation>關閉作業系統</translation>
    </message>
    <message>
        <source>Open Failed</source>
        <translation>開啟失敗</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>郵件傳送成功</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>郵件傳送失敗</translation>
    </message>
    <message>
        <source>Schedule countdown start</source>
        <translation>排程倒數計時開始</translation>
    </message>
    <message>
        <source>Schedule countdown cancel</source>
        <translation>排程倒數計時取消</translation>
    </message>
    <message>
        <source>Auto startingup set success</source>
        <translation>自動開機設定成功</translation>
    </message>
    <message>
        <source>Auto startingup set failed</source>
        <translation>自動開機設定失敗</translation>
    </message>
    <message>
        <source>Auto startingup power set success</source>
        <translation>自動開機功率設定成功</translation>
    </message>
    <message>
        <source>Auto startingup power set failed</source>
        <translation>自動開機功率設定失敗</translation>
    </message>
    <message>
        <source>Auto startingup delaytime set success</source>
        <translation>自動開機延遲設定成功</translation>
    </message>
    <message>
        <source>Auto startingup delaytime set failed</source>
        <translation>自動開機延遲設定失敗</translation>
    </message>
    <message>
        <source>Auto shutdown set success</source>
        <translation>自動關機設定成功</translation>
    </message>
    <message>
        <source>Auto shutdown set failed</source>
        <translation>自動關機設定失敗</translation>
    </message>
    <message>
        <source>Auto shutdown power set success</source>
        <translation>自動關機功率設定成功</translation>
    </message>
    <message>
        <source>Auto shutdown power set failed</source>
        <translation>自動關機功率設定失敗</translation>
    </message>
    <message>
        <source>Auto shutdown delaytime set success</source>
        <translation>自動關機延遲設定成功</translation>
    </message>
    <message>
        <source>Auto shutdown delaytime set failed</source>
        <translation>自動關機延遲設定失敗</translation>
    </message>
    <message>
        <source>State</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>主視窗</translation>
    </message>
    <message>
        <source>Number of Battery</source>
        <translation>電池節數</translation>
    </message>
    <message>
        <source>Group of Battery</source>
        <translation>電池組數</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>排程</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>記錄檔</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>關閉檔案</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;No Communication&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;通訊中斷&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=yellow&gt;Connecting&lt;/font&gt;</source>
        <translation>&lt;font color=yellow&gt;連線中&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>連線成功</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Failure&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;通訊失敗&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Open Failed&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;開啟失敗&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Battery Discharge Time</source>
        <translation>電池放電時間</translation>
    </message>
    <message>
        <source>Shutdown System Countdown</source>
        <translation>系統關機倒數計時</translation>
    </message>
    <message>
        <source>Battery Remaining Time</source>
        <translation>電池剩餘時間</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>Run Time:</source>
        <translation>運行時間：</translation>
    </message>
    <message>
        <source>Run time:</source>
        <translation>運行時間：</translation>
    </message>
    <message>
        <source>SMS:</source>
        <translation>簡訊：</translation>
    </message>
    <message>
        <source>Serial port close</source>
        <translation>序列埠已關閉</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Serial port open failure&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;序列埠開啟失敗&lt;/font&gt;</translation>
    </message>
    <message>
        <source>No SIM</source>
        <translation>無SIM卡</translation>
    </message>
    <message>
        <source>SIM not register</source>
        <translation>SIM卡未註冊</translation>
    </message>
    <message>
        <source>Modem connection failure</source>
        <translation>數據機連線失敗</translation>
    </message>
    <message>
        <source>Modem connection successful</source>
        <translation>數據機連線成功</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>About(&amp;A)</source>
        <translation>關於(&amp;A)</translation>
    </message>
    <message>
        <source>Resume(&amp;R)</source>
        <translation>還原(&amp;R)</translation>
    </message>
    <message>
        <source>Exit(&amp;Q)</source>
        <translation>結束(&amp;Q)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Do you want to exit </source>
        <translation>是否要結束 </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Data View</source>
        <translation>資料檢視</translation>
    </message>
    <message>
        <source>Curve View</source>
        <translation>曲線檢視</translation>
    </message>
    <message>
        <source>Rate View</source>
        <translation>額定值檢視</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>簡訊</translation>
    </message>
    <message>
        <source>State View</source>
        <translation>狀態檢視</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The application is running!</source>
        <translation>程式已在執行！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>d:</source>
        <translation>天</translation>
    </message>
</context>
<context>
    <name>RDSingleForm</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>No Communication</source>
        <translation>無通訊</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在連線</translation>
    </message>
    <message>
        <source>Successful Communication</source>
        <translation>通訊成功</translation>
    </message>
    <message>
        <source>Communication Failure</source>
        <translation>通訊失敗</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>正在中斷</translation>
    </message>
    <message>
        <source>Day,</source>
        <translation>天,</translation>
    </message>
    <message>
        <source>Communication status</source>
        <translation>通訊狀態</translation>
    </message>
</context>
<context>
    <name>RDThreeForm</name>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
    </message>
    <message>
        <source>Input Voltage</source>
        <translation>輸入電壓</translation>
    </message>
    <message>
        <source>Input Frequency</source>
        <translation>輸入頻率</translation>
    </message>
    <message>
        <source>Output Voltage</source>
        <translation>輸出電壓</translation>
    </message>
    <message>
        <source>Load Percentage</source>
        <translation>負載百分比</translation>
    </message>
    <message>
        <source>Output Frequency</source>
        <translation>輸出頻率</translation>
    </message>
    <message>
        <source>Bypass Voltage</source>
        <translation>旁路電壓</translation>
    </message>
    <message>
        <source>Bypass Frequency</source>
        <translation>旁路頻率</translation>
    </message>
</context>
<context>
    <name>RTSingleGraphForm</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>RTStateForm</name>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
    </message>
    <message>
        <source>No Communication</source>
        <translation>無通訊</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在連線</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>連線成功</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>連線失敗</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>正在中斷</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>警報</translation>
    </message>
    <message>
        <source>Communication status</source>
        <translation>通訊狀態</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>電池狀態</translation>
    </message>
    <message>
        <source>Bypass Mode</source>
        <translation>旁路模式</translation>
    </message>
    <message>
        <source>Battery Mode</source>
        <translation>電池模式</translation>
    </message>
    <message>
        <source>Line Mode</source>
        <translation>市電模式</translation>
    </message>
    <message>
        <source>Battery Normal</source>
        <translation>電池正常</translation>
    </message>
</context>
<context>
    <name>RTThreeGraphForm</name>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>Input Information</source>
        <translation>輸入資訊</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>Output Information</source>
        <translation>輸出資訊</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>旁路</translation>
    </message>
    <message>
        <source>Bypass Information</source>
        <translation>旁路資訊</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>負載</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>負載率</translation>
    </message>
</context>
<context>
    <name>RateForm</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>設備資訊</translation>
    </message>
    <message>
        <source>Rate Information</source>
        <translation>額定資訊</translation>
    </message>
    <message>
        <source>Output Source</source>
        <translation>輸出來源</translation>
    </message>
    <message>
        <source>Battery Mode</source>
        <translation>電池模式</translation>
    </message>
    <message>
        <source>Line Mode</source>
        <translation>市電模式</translation>
    </message>
</context>
<context>
    <name>SMSDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
    <message>
        <source>SMS Communication</source>
        <translation>簡訊通訊</translation>
    </message>
    <message>
        <source>Communication Status</source>
        <translation>通訊狀態</translation>
    </message>
    <message>
        <source>Module Type</source>
        <translation>模組型號</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>電信業者</translation>
    </message>
    <message>
        <source>Module Manufacturers</source>
        <translation>模組廠商</translation>
    </message>
    <message>
        <source>The Signal Quality</source>
        <translation>訊號品質</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>軟體版本</translation>
    </message>
    <message>
        <source>Short Message Center Address</source>
        <translation>簡訊中心號碼</translation>
    </message>
    <message>
        <source>Serial port close</source>
        <translation>序列埠已關閉</translation>
    </message>
    <message>
        <source>Serial port open failure</source>
        <translation>序列埠開啟失敗</translation>
    </message>
    <message>
        <source>No SIM</source>
        <translation>無SIM卡</translation>
    </message>
    <message>
        <source>SIM not register</source>
        <translation>SIM卡未註冊</translation>
    </message>
    <message>
        <source>Communication OK</source>
        <translation>通訊正常</translation>
    </message>
</context>
<context>
    <name>ShutdownCountdown</name>
    <message>
        <source>Utility supply fault</source>
        <translation>市電異常</translation>
    </message>
    <message>
        <source>Battery voltage low</source>
        <translation>電池電壓低</translation>
    </message>
    <message>
        <source>Schedule shutdown</source>
        <translation>排程關機</translation>
    </message>
    <message>
        <source>Utility supply fault
Battery voltage low</source>
        <translation>市電異常
電池電壓低</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply fault</source>
        <translation>電池電壓低
市電異常</translation>
    </message>
    <message>
        <source>Battery voltage low
Schedule shutdown</source>
        <translation>電池電壓低
排程關機</translation>
    </message>
    <message>
        <source>Schedule shutdown
Battery voltage low</source>
        <translation>排程關機
電池電壓低</translation>
    </message>
    <message>
        <source>Utility supply fault
Schedule shutdown</source>
        <translation>市電異常
排程關機</translation>
    </message>
    <message>
        <source>Schedule shutdown
Utility supply fault</source>
        <translation>排程關機
市電異常</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply fault
Schedule shutdown</source>
        <translation>電池電壓低
市電異常
排程關機</translation>
    </message>
    <message>
        <source>Utility supply fault
Battery voltage low
Schedule shutdown</source>
        <translation>市電異常
電池電壓低
排程關機</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply
Schedule shutdown</source>
        <translation>電池電壓低
市電異常
排程關機</translation>
    </message>
    <message>
        <source>Schedule shutdown
Utility supply
Battery voltage low</source>
        <translation>排程關機
市電異常
電池電壓低</translation>
    </message>
    <message>
        <source>Alarm Dialog</source>
        <translation>警報視窗</translation>
    </message>
</context>
<context>
    <name>SmartHomeMsg</name>
    <message>
        <source>Shutdown countdown:</source>
        <translation>關機倒數計時：</translation>
    </message>
    <message>
        <source>Day,</source>
        <translation>天</translation>
    </message>
    <message>
        <source>%1:%2:%3</source>
        <translation>%1:%2:%3</translation>
    </message>
</context>
<context>
    <name>Smtp</name>
    <message>
        <source>Date/Time</source>
        <translation>日期/時間</translation>
    </message>
    <message>
        <source>InputVolt</source>
        <translation>輸入電壓</translation>
    </message>
    <message>
        <source>InputUnnormalVolt</source>
        <translation>輸入異常電壓</translation>
    </message>
    <message>
        <source>OutputVolt</source>
        <translation>輸出電壓</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>負載</translation>
    </message>
    <message>
        <source>InputFreq</source>
        <translation>輸入頻率</translation>
    </message>
    <message>
        <source>BatteryVolt</source>
        <translation>電池電壓</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>BatteryCapacity</source>
        <translation>電池容量</translation>
    </message>
    <message>
        <source>BatRemainingtime</source>
        <translation>電池剩餘時間</translation>
    </message>
    <message>
        <source>InputVoltR</source>
        <translation>輸入電壓 R</translation>
    </message>
    <message>
        <source>InputVoltS</source>
        <translation>輸入電壓 S</translation>
    </message>
    <message>
        <source>InputVoltT</source>
        <translation>輸入電壓 T</translation>
    </message>
    <message>
        <source>BypassVoltR</source>
        <translation>旁路電壓 R</translation>
    </message>
    <message>
        <source>BypassVoltS</source>
        <translation>旁路電壓 S</translation>
    </message>
    <message>
        <source>BypassVoltT</source>
        <translation>旁路電壓 T</translation>
    </message>
    <message>
        <source>OutputVoltR</source>
        <translation>輸出電壓 R</translation>
    </message>
    <message>
        <source>OutputVoltS</source>
        <translation>輸出電壓 S</translation>
    </message>
    <message>
        <source>OutputVoltT</source>
        <translation>輸出電壓 T</translation>
    </message>
    <message>
        <source>LoadR</source>
        <translation>負載 R</translation>
    </message>
    <message>
        <source>LoadS</source>
        <translation>負載 S</translation>
    </message>
    <message>
        <source>LoadT</source>
        <translation>負載 T</translation>
    </message>
    <message>
        <source>BatRemainTime</source>
        <translation>電池剩餘時間</translation>
    </message>
    <message>
        <source>BatDisChargeCur</source>
        <translation>電池放電電流</translation>
    </message>
    <message>
        <source>BypassFreq</source>
        <translation>旁路頻率</translation>
    </message>
    <message>
        <source>OutputFreq</source>
        <translation>輸出頻率</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
</context>
<context>
    <name>TableWidget</name>
    <message>
        <source>Current page:</source>
        <translation>目前頁:</translation>
    </message>
    <message>
        <source>All pages:0</source>
        <translation>總頁數:0</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>共</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>頁</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>ThreeRateForm</name>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>設備資訊</translation>
    </message>
    <message>
        <source>Rate Information</source>
        <translation>額定資訊</translation>
    </message>
</context>
<context>
    <name>email</name>
    <message>
        <source>UPS Report</source>
        <translation>UPS報告</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時間：</translation>
    </message>
    <message>
        <source>Log Event:</source>
        <translation>記錄事件：</translation>
    </message>
</context>
<context>
    <name>serial</name>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
</context>
<context>
    <name>sms_thread</name>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
</context>
</TS>
